/*
 * Mirrors one 2D collider as a Box2D body with a single fixture. Load brings the node's pose,
 * shape and settings in before a step, and makes, resizes or destroys the body as needed. Store
 * writes the outcome to the node, and SmoothDrawing shifts the drawing between steps. The
 * remembered pose links them: a difference from it tells Load that something else has moved the
 * node.
 */
#include "engine/physics2d/Piece2D.h"

namespace {

/// The library is tuned for things about a metre across.
constexpr float unitsPerMetre = 50;
/// In units; the library cannot work with less.
constexpr float smallestSize = 1;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / unitsPerMetre, units.y / unitsPerMetre};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * unitsPerMetre;
}

Vec2 Turned(Vec2 v, float radians) {
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

bool IsTooSmall(Vec2 size) {
    return std::min(std::abs(size.x), std::abs(size.y)) < smallestSize;
}

}  // namespace

void Piece2D::Load() {
    const Pose old = std::exchange(pose, PoseOf(collider.node()));
    // A fixture cannot change its type of shape, so a switch between circle and box needs a new
    // body.
    if (body && shape.isCircle != collider.shape.isCircle) Leave();
    if (IsTooSmall(collider.shape.size * pose.scale)) return Leave();

    const bool isNew = !body;
    if (isNew) Enter();
    const bool hasNewSize = isNew || shape != collider.shape || pose.scale != old.scale;
    if (hasNewSize) Resize();
    // A resize needs this as well, since it makes Box2D refresh the fixture's bounds. An untouched
    // body is left alone and so is spared the rounding between units and metres.
    if (hasNewSize || pose != old) body->SetTransform(ToMetres(pose.position), pose.angle);

    const auto* rigidBody = collider.node().Find<RigidBody2D>();
    const bool isDynamic = rigidBody && rigidBody->IsLive();
    body->SetType(isDynamic ? b2_dynamicBody : b2_staticBody);
    // The world pulls at 9.81 metres a second squared. A scale of 1 becomes 0.02, which is 0.1962
    // metres or 9.81 units.
    body->SetGravityScale(isDynamic ? rigidBody->gravityScale / unitsPerMetre : 0);
    body->SetLinearDamping(isDynamic ? rigidBody->drag : 0);

    b2Fixture& fixture = *body->GetFixtureList();
    fixture.SetSensor(collider.isTrigger);
    fixture.SetRestitution(collider.bounce);
    fixture.SetFriction(collider.friction);
}

void Piece2D::Store() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    Node& node = collider.node();
    const Pose parent = PoseOf(*node.Parent());
    const Vec2 position = ToUnits(body->GetPosition());
    travel = position - pose.position;
    // Undoes what PoseOf does, in reverse order. Below an unturned parent at (10, 0) with a scale
    // of 2, a position of (14, 0) becomes (2, 0).
    const Vec2 local = Turned(position - parent.position, -parent.angle) / parent.scale;
    node.SetLocalPosition({local, node.LocalPosition().z});
    node.SetLocalRotation(AngleAxis(Degrees(body->GetAngle() - parent.angle), axis::forward));
    // Read back from the node, so that the next Load works out the same numbers and sees no
    // change.
    pose = PoseOf(node);
}

void Piece2D::SmoothDrawing(float stepFraction) const {
    if (travel == Vec2(0)) return;
    // Draws it behind its real place: at a fraction of 0.25 it is set back by 0.75 of the travel.
    // The third 0 and last component keep the board's own position out of the offset.
    collider.node().SetDrawOffset(Vec3(board.WorldMatrix() * Vec4(travel * (stepFraction - 1), 0, 0)));
}

/// From local transforms alone: going through the world's would let the screen's size into the rounding.
Piece2D::Pose Piece2D::PoseOf(const Node& node) const {
    // The recursion ends at the board, so the node has to be below it.
    if (&node == &board) return {};
    const Pose parent = PoseOf(*node.Parent());
    // For a turn about z these hold the sine and cosine of half the angle: a quarter turn has
    // equal parts, atan2 gives 45 degrees, and doubling gives 90.
    const Quat turn = node.LocalRotation();
    return {parent.position + Turned(Vec2(node.LocalPosition()) * parent.scale, parent.angle),
            parent.angle + 2 * std::atan2(turn.z, turn.w), parent.scale * Vec2(node.LocalScale())};
}

void Piece2D::Enter() {
    const b2BodyDef bodyDefinition;
    body = world.CreateBody(&bodyDefinition);

    const b2CircleShape circle;
    b2PolygonShape box;
    // Only a placeholder, as Load calls Resize right after.
    box.SetAsBox(1, 1);
    b2FixtureDef fixture;
    fixture.shape = collider.shape.isCircle ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.density = 1;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body->CreateFixture(&fixture);
}

void Piece2D::Leave() {
    // Clearing the pointer makes a second call harmless and lets a later Load enter again.
    if (body) world.DestroyBody(std::exchange(body, nullptr));
    if (std::exchange(travel, Vec2(0)) != Vec2(0)) collider.node().SetDrawOffset({});
}

/// In place: a new fixture would start its contacts again, and a peg changes size whenever it is hit.
void Piece2D::Resize() {
    shape = collider.shape;
    // A box of 100 by 50 units at a scale of 1 has halves of 50 and 25, or 1 and 0.5 metres. A
    // mirrored scale counts as its positive.
    const b2Vec2 half = ToMetres(glm::abs(shape.size * pose.scale) * 0.5f);
    const b2Vec2 center = ToMetres(shape.center * pose.scale);
    b2Shape* current = body->GetFixtureList()->GetShape();
    if (shape.isCircle) {
        auto& circle = static_cast<b2CircleShape&>(*current);
        // A circle stays round under an uneven scale and takes the larger side.
        circle.m_radius = std::max(half.x, half.y);
        circle.m_p = center;
    } else {
        static_cast<b2PolygonShape&>(*current).SetAsBox(half.x, half.y, center, 0);
    }
    // Box2D derives mass from the area, and does not notice a shape that is edited in place.
    body->ResetMassData();
}
