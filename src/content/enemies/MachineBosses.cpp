/*
 * Assembles the machine bosses from nodes, models, colliders and effects, and hands the moving
 * parts to the controllers that drive them. AddMachineBoss picks the builder, which calls
 * AddMachine first, because the later helpers search up the tree for the actor and controller that
 * it puts on the root. Pieces join the actor's renderer list and looping motions join the
 * controller's prefabAnims. Barriers, floor fittings and plants are children of the level instead,
 * so they stay put when the boss or its parts move.
 */
#include "content/enemies/MachineBosses.h"

#include "content/combat/Walker.h"
#include "content/kit/Palette.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/LoopingTween.h"
#include "game/combat/CharActor.h"
#include "game/combat/projectiles/Laser.h"
#include "game/enemies/machines/DefenseSystemBossController.h"
#include "game/enemies/machines/HeliBossController.h"
#include "game/enemies/machines/TankBossController.h"

// The places of the parts match the assembled models in assets/models/machines.json.

namespace {

// Two nested half turns cancel out. The bosses use this for a pivot whose own forward points
// backwards while the parts below it still face ahead.
constexpr Vec3 aboutFace{0, 180, 0};
constexpr Vec3 lyingFlat{90, 0, 0};
/// From the boss to the near end of its arena.
constexpr float arenaDepth = 24;
constexpr float barrierDistance = 5.5f;

Node& AddTurned(Node& parent, std::string name, Vec3 position, Vec3 angles) {
    Node& node = parent.AddChild(std::move(name), position);
    node.SetLocalEuler(angles);
    return node;
}

template <class Kind>
Kind& AddMachine(Node& level, std::string name, Vec3 spot, float radius) {
    // Turns the boss's forward down the z axis towards the player. A part at positive z under this
    // root is therefore on the player's side, while things placed in the level use axis::back for
    // the same direction.
    Node& root = AddTurned(level, std::move(name), spot, aboutFace);
    root.SetTag("Enemy");
    CharActor& actor = AddCombatant(root, {});
    actor.centerPosition = root.AddChild("Center", {0, 2, 0});
    // Replaces the shape that came with the default combatant by a sphere wide enough for the
    // machine.
    root.Get<Collider>().SetShape(ColliderShape::Sphere(radius, {0, 1.8f, 0}));
    // Collisions and forces no longer push the boss; it moves only when code moves it.
    root.Get<RigidBody>().SetKinematic(true);

    auto& boss = root.Add<Kind>();
    boss.isBoss = true;
    boss.enemySkin = EnemySkin::Ignored;
    boss.canFollowPlayer = boss.canLookAtPlayer = false;
    return boss;
}

/// One of the pieces into which the boss bursts. Each has a node to itself, since that leaves the boss.
ModelRenderer& AddPiece(Node& pivot, std::string_view model, Vec3 angles = {}) {
    ModelRenderer& piece = AddModel(AddTurned(pivot, std::string(model), {}, angles), model);
    // The search includes the pivot itself, as the defense system passes its root. A pivot outside
    // the boss's tree would find no actor, so attach it before adding pieces.
    pivot.FindInParents<CharActor>()->renderer.push_back(piece);
    return piece;
}

Node& AddMoving(Node& parent, std::string name, Vec3 position, LoopingTween::Motion motion) {
    Node& node = parent.AddChild(std::move(name), position);
    // Listing the tween lets the controller reach the motions of its parts. It needs the
    // controller already on the root or above the parent.
    parent.FindInParents<MachineBoss>()->prefabAnims.push_back(node.Add<LoopingTween>(std::move(motion)));
    return node;
}

LoopingTween::Motion Spinning(Vec3 about, float seconds) {
    return [=](Node& node) {
        // The axis is copied because this function outlives the call that made it, while the node
        // is held by reference because it is the very thing being turned.
        const auto turn = [&node, about](float degrees) { node.SetLocalRotation(AngleAxis(degrees, about)); };
        // Linear easing keeps the speed even where 360 jumps back to 0, so the seam doesn't show.
        // At 2.5 seconds a turn the radar sweeps 144 degrees a second.
        return tween::Value(node, 0.0f, 360.0f, seconds, turn).Eased(Ease::Linear).Loops(tween::endless);
    };
}

LoopingTween::Motion Bobbing(float height, float seconds) {
    return [=](Node& node) {
        // Relative to where the node was placed: the helicopter's hover node, at 2.6 with a height
        // of 0.25, swings between 2.6 and 2.85. Up and down together take twice the given seconds.
        const Tween rise = tween::LocalMove(node, tween::Axis::Y, height, seconds).Relative();
        return rise.Eased(Ease::InOutSine).Loops(tween::endless, Loop::Yoyo);
    };
}

ParticleEffect& AddMuzzle(Node& parent, std::string_view effect, Vec3 position, float scale = 1) {
    Node& muzzle = parent.AddChild("Muzzle", position);
    muzzle.SetLocalScale(scale);
    return muzzle.Add<ParticleEffect>(effect, false);
}

LineRenderer& AddLine(Node& node, std::string_view sprite, float width) {
    auto& line = node.Add<LineRenderer>();
    line.sprite = Sprite(sprite);
    line.startWidth = line.endWidth = width;
    return line;
}

LineRenderer& AddAimLine(MachineBoss& boss) {
    // The line sits on the boss's root and stays disabled until the controller wants to show its
    // aim.
    LineRenderer& line = AddLine(boss.node(), "beam-laser", 0.4f);
    line.SetEnabled(false);
    return line;
}

void AddFloorFitting(Node& level, std::string_view model, Vec3 spot) {
    // Added with AddModel, not AddPiece, so the fitting is not among the pieces into which the
    // boss bursts.
    Material& material = AddModel(level.AddChild(std::string(model), spot), model).material;
    material.isGround = true;
    material.castsShadow = false;
}

/// Low enough to shoot over, but not to be climbed.
Node& AddBarrier(Node& level, Vec3 bossSpot) {
    // Stands between boss and player: with the boss at z 30 it is at z 24.5. The box is centred at
    // half its height, so it rises from the floor to 8.
    Node& barrier = level.AddChild("Barrier", bossSpot + axis::back * barrierDistance);
    barrier.Add<Collider>(ColliderShape::Box({48, 8, 1}, {0, 4, 0}));
    AddModel(barrier, "ArenaBarrier");
    return barrier;
}

void AddTank(Node& level, Vec3 spot) {
    auto& tank = AddMachine<TankBossController>(level, "Tank", spot, 3.3f);
    Node& root = tank.node();
    for (const float x : {-2.3f, 2.3f}) AddPiece(root.AddChild("Track", {x, 0, 0}), "TankTrack");
    // The tracks hang on the root and stay still, while the hull shudders with everything mounted
    // on it, the turret included.
    Node& hull = AddMoving(root, "Hull", {}, Bobbing(0.06f, 0.09f));
    AddPiece(hull, "TankHull");
    for (const float x : {-1.2f, 1.2f}) hull.AddChild("Exhaust", {x, 3.9f, -2.8f}).Add<ParticleEffect>("ExhaustSmoke");

    tank.top = hull.AddChild("Turret", {0, 2.6f, 0});
    AddPiece(*tank.top, "TankTurret");
    // The recoil node looks backwards, so a push along its own forward drives the barrel back into
    // the turret. The barrel's second half turn points the gun ahead again.
    tank.topMuzzle = AddTurned(*tank.top, "Cradle", {0, 0.9f, 1.8f}, aboutFace).AddChild("Recoil");
    Node& barrel = AddTurned(*tank.topMuzzle, "Barrel", {}, aboutFace);
    AddPiece(barrel, "TankBarrel");
    tank.muzzleVfx = AddMuzzle(barrel, "CannonFlash", {0, 0, 3.7f});
    // Down far enough for the aiming ray to meet the player.
    tank.muzzleVfx->node().SetLocalEuler({13, 0, 0});
    tank.lineRenderer = AddAimLine(tank);

    // The turret is at 2.6, so this lies 0.05 above the floor, 6 ahead of the turret, and swings
    // round with it.
    tank.lightSource = AddTurned(*tank.top, "Glare", {0, -2.55f, 6}, lyingFlat).Add<SpriteRenderer>();
    SpriteRenderer& glare = *tank.lightSource;
    glare.sprite = Sprite("fx-glow");
    glare.size = Vec2(12);
    // Fully transparent at first; it shows once its alpha is raised.
    glare.color = Color::Hex(0xFFB02E).WithAlpha(0);
    glare.additive = 0.7f;
    glare.depth = WorldDepth::Ground;
}

Node& AddLaser(Node& parent, Vec3 position) {
    Node& beam = parent.AddChild("Beam", position);
    LineRenderer& line = AddLine(beam, "beam-laser", 1.1f);
    // Local points let the beam follow its emitter when that turns.
    line.isLocal = true;
    line.points = {Vec3(0), axis::forward * arenaDepth};
    // Line and trigger share this node, so activating it switches the sight of the beam and its
    // hit area together.
    beam.SetActive(false);

    Node& trigger = beam.AddChild("Trigger");
    trigger.SetTag("Laser");
    trigger.SetLayer(Layer::Hazard);
    // Half as deep again as its centre would reach if unshifted: the box covers z 0 to 24, just
    // like the line. It is 0.5 wide under a line of 1.1, so 0.3 of the drawn glow on either side
    // does not touch.
    trigger.Add<Collider>(ColliderShape::Box({0.5f, 1, arenaDepth}, {0, 0, arenaDepth / 2}), Collider::Trigger);
    trigger.Add<Laser>();
    return beam;
}

SpriteRenderer& AddSweepMarker(Node& level, Vec3 bossSpot) {
    // Centred 14 from the boss, half of 24 plus 2, so the stripes cover the ground from 2 to 26 in
    // front of it.
    Node& node = AddTurned(level, "SweepMarker", bossSpot + axis::back * (arenaDepth / 2 + 2), lyingFlat);
    node.SetActive(false);
    auto& marker = node.Add<SpriteRenderer>();
    marker.sprite = Sprite("hazard-stripes");
    marker.size = {10.6f, arenaDepth};
    marker.tiles = {3, 7};
    marker.depth = WorldDepth::Ground;
    return marker;
}

void AddLaunchers(DefenseSystemBossController& boss) {
    Node& launchers = boss.node().AddChild("Mast", {0, 3.4f, -0.3f}).AddChild("Launchers", {0, 0.9f, 0});
    boss.launchersTransform = launchers;
    AddPiece(launchers, "DefenseHead");
    boss.launcherVfx = AddMuzzle(launchers, "RocketLaunch", {0, 0, 1.5f}, 3);
    // Mortars and their flashes share this node, so a knock-back moves them as one.
    boss.incendiaryKnockBack = launchers.AddChild("Mortars");
    AddPiece(*boss.incendiaryKnockBack, "DefenseMortars");

    for (const float side : {-1.0f, 1.0f}) {
        boss.incendiaryLaunchers.push_back(
            AddMuzzle(*boss.incendiaryKnockBack, "CannonFlash", {side * 0.6f, -0.5f, 3}, 0.5f));
        Node& pod = launchers.AddChild("Pod", {side * 2.5f, 0.1f, 0});
        AddPiece(pod, "DefensePod");
        // The upper pair comes first, then the lower, each from negative x to positive. Scaled by
        // 0.48, the first tube is at (-0.48, 0.48), 1.6 ahead of the pod.
        for (const Vec2& tube : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            (side < 0 ? boss.launchPointsLeft : boss.launchPointsRight)
                .push_back(AddMuzzle(pod, "RocketLaunch", Vec3(tube * 0.48f, 1.6f), 1.5f));
        }
    }
}

void AddDefenseSystem(Node& level, Vec3 spot) {
    auto& boss = AddMachine<DefenseSystemBossController>(level, "DefenseSystem", spot, 2.8f);
    Node& root = boss.node();
    AddPiece(root, "DefenseCarriage");
    AddLaunchers(boss);
    // Reads launchersTransform, so AddLaunchers has to run before it. The radar then turns along
    // with the launchers.
    AddPiece(AddMoving(*boss.launchersTransform, "Radar", {0, 1.2f, -0.6f}, Spinning(axis::up, 2.5f)), "DefenseRadar");
    for (const float x : {-1.2f, 1.2f}) {
        Node& emitter = root.AddChild("Emitter", {x, 1.5f, 2.2f});
        boss.emission.push_back(AddPiece(emitter, "DefenseEmitter"));
        // Filled in the same pass as emission, so equal indices in both lists belong to the same
        // emitter.
        boss.Lasers.push_back(AddLaser(emitter, {0, 0, 1}));
    }
    boss.laserGroundDangerZone = AddSweepMarker(level, spot);
    boss.invisWall = AddBarrier(level, spot);
    AddFloorFitting(level, "DefenseRail", spot);
}

void AddHeliGuns(HeliBossController& heli, Node& airframe) {
    // Hung on the root, not on the airframe, so the lanes on the ground don't bob or turn with the
    // body. They share the side guns' offset of 1.9.
    Node& sights = heli.node().AddChild("Sights");
    heli.sideMachineGunsSights = sights;
    sights.SetActive(false);
    for (const float side : {-1.0f, 1.0f}) {
        heli.sideMachineGunsVfx.push_back(AddMuzzle(airframe, "MuzzleFlash", {side * 1.9f, -0.8f, 2.2f}, 1.6f));
        heli.sideRocketsVfx.push_back(AddMuzzle(airframe, "RocketLaunch", {side * 3.1f, -0.6f, 1.4f}, 2));
        LineRenderer& lane = AddLine(sights.AddChild("Lane", {side * 1.9f, 0, 0}), "fx-dash", 0.3f);
        lane.isLocal = true;
        lane.points = {axis::forward * 2.0f, axis::forward * arenaDepth};
        lane.tileLength = 1.2f;
        lane.color = palette::danger.WithAlpha(0.7f);
        lane.depth = WorldDepth::Ground;
    }

    // The gun is parked at a quarter turn, which this undoes.
    heli.frontGunTransform =
        AddTurned(AddTurned(airframe, "Chin", {0, -1.3f, 2.2f}, {0, -90, 0}), "Gun", {}, {0, 90, 0});
    AddPiece(*heli.frontGunTransform, "HeliGun");
    heli.frontGunVfx = AddMuzzle(*heli.frontGunTransform, "CannonFlash", {0, 0, 2.1f}, 0.45f);
    heli.frontGunLineRenderer = AddAimLine(heli);
}

void AddHeli(Node& level, Vec3 spot) {
    auto& heli = AddMachine<HeliBossController>(level, "Heli", spot, 2.4f);
    Node& hover = AddMoving(heli.node(), "Hover", {0, 2.6f, 0}, Bobbing(0.25f, 0.9f));
    // Bobbing and turning are on separate nodes, so neither overwrites the other. The node to be
    // turned has its forward towards the tail, and the airframe's half turn brings the nose back
    // to the front.
    heli.rotateTransform = AddTurned(hover, "TailFirst", {}, aboutFace).AddChild("Body");
    Node& airframe = AddTurned(*heli.rotateTransform, "Airframe", {}, aboutFace);
    for (const char* model : {"HeliCabin", "HeliTail", "HeliWings"}) AddPiece(airframe, model);
    AddPiece(AddMoving(airframe, "Rotor", {0, 2.6f, -0.3f}, Spinning(axis::up, 0.42f)), "HeliRotor");
    AddPiece(AddMoving(airframe, "TailRotor", {0.4f, 1.7f, -6.6f}, Spinning(axis::right, 0.3f)), "HeliTailRotor");
    AddHeliGuns(heli, airframe);

    heli.invisWall = AddBarrier(level, spot);
    AddFloorFitting(level, "Helipad", spot);
    heli.usingWind = true;
    for (const Vec2& place : {Vec2(6.2f, -3), Vec2(7.4f, 0.2f), Vec2(6.4f, 3.2f), Vec2(4.2f, 5.8f)}) {
        for (const float side : {-1.0f, 1.0f}) {
            // Mirrors each place to both sides, in the level's axes: a positive z is behind the
            // boss as the player sees it.
            Node& plant = AddTurned(level, "Plant", spot + Vec3(side * place.x, 0, place.y), {0, 90, 0});
            AddModel(plant, "Reeds");
            heli.propWindEffect.push_back(plant);
        }
    }
}

}  // namespace

void AddMachineBoss(Node& level, MachineKind kind, Vec3 spot) {
    // There is no default case, so compilers that check switches over enumerations can point out a
    // kind that was added but not handled.
    switch (kind) {
        case MachineKind::Tank: return AddTank(level, spot);
        case MachineKind::DefenseSystem: return AddDefenseSystem(level, spot);
        case MachineKind::Heli: return AddHeli(level, spot);
    }
}
