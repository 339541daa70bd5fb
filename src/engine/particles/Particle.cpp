/*
 * Rolls a particle's values once at birth and later works out its look at any moment from its age
 * alone. Born does the rolling; Draw asks Place for the position and axes, reads the series with
 * Along, and hands a single quad to the batch without changing the particle. The emitter is held
 * by pointer and read at each drawing, so it must outlive its particles.
 */
#include "engine/particles/Particle.h"

#include "engine/render/sprites/QuadBatch.h"

namespace {

/// Keeps what lies flat clear of the ground.
constexpr float groundClearance = 0.1f;

float Roll(Emitter::Range range, Random& random) {
    return random.Range(range.low, range.high);
}

// The longest of the three axes counts: a node scaled by (1, 2, 1) gives 2, and its particles grow
// evenly instead of being distorted.
float ScaleOf(const Mat4& pose) {
    return std::max({Length(Vec3(pose[0])), Length(Vec3(pose[1])), Length(Vec3(pose[2]))});
}

// Blends between the two values nearest to a share of the life. With three values and a share of
// 0.75, place is 1.5, halfway between the second and the third. At a share of 1 the index is
// already the last, so its neighbour is held to the end of the list.
template <class T>
T Along(const std::vector<T>& series, float share) {
    const float place = Clamp01(share) * static_cast<float>(series.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(series[index], series[std::min(index + 1, series.size() - 1)], place - static_cast<float>(index));
}

Vec3 Outward(Emitter::Shape shape, float heading, Random& random) {
    if (shape == Emitter::Shape::Ball || shape == Emitter::Shape::Box) return random.OnUnitSphere();
    const Vec3 level = HeadingDirection(heading);
    // A circle is a ring set upright: the level direction's z becomes its y.
    return shape == Emitter::Shape::Ring ? level : Vec3(level.x, level.z, 0);
}

Vec3 WithinCone(Vec3 direction, float halfAngle, Random& random) {
    const Vec3 aside = Normalized(Cross(direction, random.OnUnitSphere()));
    // The square root evens out the spread over the cone's cross section. A draw of 0.25 already
    // gives half the angle, so the inner half gets a quarter of the particles, which is about its
    // share of the area.
    const float angle = Radians(halfAngle) * std::sqrt(random.Value());
    return direction * std::cos(angle) + aside * std::sin(angle);
}

/// A particle's place and its own two axes on the stage.
struct Card {
    Vec3 center;
    Vec3 right;
    Vec3 up;
    float scale = 1;
};

Card Place(const Particle& particle, const ParticleStage& stage, float age) {
    const Emitter& emitter = *particle.emitter;
    const float speedLeft = std::exp(-emitter.drag * age);
    // Speed decays as exp(-drag * age), and this is its integral: with drag 2 at age 1 a particle
    // has come as far as 0.43 seconds at full speed would take it. Without drag the formula would
    // divide by 0, so the age itself serves.
    const float travel = emitter.drag > 0 ? (1 - speedLeft) / emitter.drag : age;
    const Mat4 pose = emitter.space == Emitter::Space::Local ? stage.pose : Mat4(1);
    // One of the two factors is 1: a local particle keeps the default scale, and a world one meets
    // the identity pose, having taken on the node's pose at birth.
    const float scale = particle.scale * ScaleOf(pose);
    // Things fall down however their node is turned.
    const Vec3 pull = axis::down * (emitter.gravity * scale);
    const Vec3 center = Vec3(pose * Vec4(particle.origin + particle.velocity * travel, 1)) + pull * (age * age / 2);

    float angle = Radians(particle.angle + particle.spin * age);
    if (emitter.facing == Emitter::Facing::Motion) {
        const Vec3 velocity = Vec3(pose * Vec4(particle.velocity * speedLeft, 0)) + pull * age;
        // Turns the card's right axis onto the motion as the viewer sees it. A particle moving
        // straight up the screen gets 90 degrees on top of its own angle.
        angle += std::atan2(Dot(velocity, stage.up), Dot(velocity, stage.right));
    }
    const bool isFlat = emitter.facing == Emitter::Facing::Ground;
    const Vec3 right = isFlat ? axis::right : stage.right;
    const Vec3 up = isFlat ? axis::forward : stage.up;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    return {center, right * cosine + up * sine, up * cosine - right * sine, scale};
}

}  // namespace

Particle Particle::Born(const Emitter& emitter, double time, const Mat4& pose, float heading, Random& random) {
    const Vec3 outward = Outward(emitter.shape, heading, random);
    const Vec3 inBox{random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec3 course = emitter.direction ? WithinCone(*emitter.direction, emitter.spread, random) : outward;
    Particle particle{.emitter = &emitter,
                      .birth = time,
                      .life = Roll(emitter.life, random),
                      .origin = emitter.offset + inBox * emitter.box + outward * Roll(emitter.radius, random),
                      .velocity = course * Roll(emitter.speed, random),
                      .size = Roll(emitter.size, random),
                      .angle = Roll(emitter.angle, random),
                      .spin = Roll(emitter.spin, random),
                      .color = random.Pick(emitter.palette)};
    // Added before any pose is applied, so lift follows the node's own up, while gravity pulls
    // down the stage.
    particle.velocity.y += Roll(emitter.lift, random);
    if (emitter.space == Emitter::Space::World) {
        particle.origin = pose * Vec4(particle.origin, 1);
        // The 0 leaves out the node's position: a velocity is turned and scaled, but not shifted.
        particle.velocity = pose * Vec4(particle.velocity, 0);
        particle.scale = ScaleOf(pose);
    }
    return particle;
}

void Particle::Draw(QuadBatch& batch, const ParticleStage& stage, double now, Coat coat) const {
    // Subtracting in double first keeps short ages exact when the clock has run long.
    const auto age = static_cast<float>(now - birth);
    const float share = age / life;
    Card card = Place(*this, stage, age);

    const Vec2 picture = emitter->sprite ? emitter->sprite.Size() : Vec2(1);
    // Size is the height, and the width follows the picture. At size 2, a picture of 64 by 32
    // gives half extents of (2, 1).
    Vec2 half =
        Vec2(emitter->stretch * picture.x / picture.y, 1) * (size * card.scale * Along(emitter->grow, share) / 2);
    if (stage.toViewer == Vec3(0)) {
        card.center.z = 0;
    } else if (emitter->facing == Emitter::Facing::Ground) {
        card.center.y += groundClearance;
    } else {
        // Drawn where the front of a ball of its size would be, it does not cut into the ground.
        card.center += stage.toViewer * (std::max(half.x, half.y) + stage.nearer);
    }

    Color tint = color * Along(emitter->colors, share);
    if (coat == Coat::Outline) {
        // The outline keeps its own hue and takes only the alpha of the particle's color.
        tint = emitter->outline.WithAlpha(emitter->outline.a * tint.a);
        // The outline dwindles with the last of a shrinking particle.
        half += std::min(emitter->outlineWidth * card.scale, half.y);
    }
    tint = tint * stage.tint;
    // Applied after the coat is chosen, so outline and fill fade together.
    tint.a *= Along(emitter->fade, share);

    const auto corner = [&](Vec2 uv) {
        const Vec2 reach = (uv * 2.0f - 1.0f) * half;
        return QuadCorner{card.center + card.right * reach.x + card.up * reach.y, uv, tint};
    };
    // The corners run around the edge in order; swapping two neighbours would cross the quad over
    // itself.
    batch.DrawQuad(emitter->sprite, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
                   emitter->additive);
}
