/*
 * Raises the walls around a bought zone and fits them to its neighbours. GenerateWalls places
 * level 1 segments along the four edges, shows them at once or drops them in one after another,
 * and then applies the wanted level. Delayed passes of FixWalls take out segments that stand in a
 * gate or coincide with another. Corner posts are worked out anew over all bought zones, as each
 * purchase can change which corners are still outside. Whatever changes the solids ends in a grid
 * scan, so that paths follow the new walls.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/base/BaseRules.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/GateController.h"
#include "game/base/WallController.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

namespace {

constexpr float floorAlpha = 0.5f;
constexpr float floorFadeSeconds = 0.5f;
constexpr float coincidenceRadius = 0.2f;
constexpr float firstFixDelay = 0.1f;
constexpr float lastFixDelay = 1;
constexpr float rescanDelay = 0.35f;
constexpr float replanDelay = 0.75f;

constexpr float stagger = 0.035f;
constexpr float dropHeight = 1.5f;
constexpr float dropDelay = 0.125f;
constexpr float dropSeconds = 0.15f;
constexpr float seedScale = 0.01f;
constexpr float growSeconds = 0.175f;
/// After the last solid has grown, before a player caught in one is set free.
constexpr float settleSeconds = 0.1f;
/// Of a body that only touches a solid, as one that stands against a wall.
constexpr float touchDepth = 0.1f;

int SegmentsAlong(float side) {
    // A whole number of segments must not become one more by rounding.
    constexpr float tolerance = 0.001f;
    // A side of 4.0002 segment lengths gives 4 segments, and one of 4.2 gives 5.
    return CeilToInt(side / WallController::length - tolerance);
}

/// Lets it fall into place and grow, each after so many turns of waiting. Returns the growth. In real time, as the
/// infinite wave is paused while the player buys, and the walls of a base upgrade rise under its open popup.
Tween DropIn(Node& object, std::size_t dropTurn, std::size_t growTurn) {
    // Finishes a drop that is still under way, so that the position read next is the resting place
    // and not a point in mid-air.
    tween::Complete(object);
    const Vec3 place = object.Position();
    tween::Move(object, place, dropSeconds)
        .From(place + axis::up * dropHeight)
        .Delay(dropDelay + stagger * static_cast<float>(dropTurn))
        .Unscaled()
        .OnComplete([place] {
            Gameplay().SpawnVfx("Poof", place, 1, {.usePooling = true, .isUnscaled = true});
            RootManager::audioManager->PlayGunShotSound("BulletWallHit");
        });
    // The growth has no dropDelay, so at equal turns it starts 0.125 seconds before the fall.
    // Callers may hang their own completion on it, as the fall's is taken by the puff and the
    // sound.
    return tween::Scale(object, object.LocalScale().x, growSeconds)
        .From(seedScale)
        .Delay(stagger * static_cast<float>(growTurn))
        .Unscaled();
}

/// Its colliders grow with it, so a scan that came meanwhile has missed them.
void DropInSolid(Node& object, std::size_t dropTurn, std::size_t growTurn) {
    DropIn(object, dropTurn, growTurn).OnComplete(RequestGridScan);
}

void MakeEnemiesReplan() {
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        if (actor) actor->enemy->ResetDestructibleSelection();
    }
}

void NoteNeedlessWallsAt(WallController& wall, std::vector<Ref<WallController>>& needless) {
    std::vector<Ref<WallController>> here;
    for (const Collider* other : Physics::OverlapSphere(wall.node().Position(), coincidenceRadius, Layer::Obstacle)) {
        // At a gate only this wall goes, whatever else was found there.
        if (other->node().HasTag(GateController::tag)) return needless.push_back(wall);
        if (auto* segment = other->node().Find<WallController>()) here.emplace_back(segment);
    }
    // The wall itself is one of those found, so a second one means a shared edge. Both are then
    // noted, the neighbour's too, which leaves the way between the two zones open.
    if (here.size() > 1) needless.insert(needless.end(), here.begin(), here.end());
}

}  // namespace

void ExpandController::GenerateWalls(bool skipAnim, bool shouldSetLevel, int setToLevel) {
    // Set even when the walls already stand; the rest of the method runs once per zone.
    level = setToLevel;
    if (wallsGenerated) return;
    GameplayManager& run = Gameplay();
    PlaceWalls();
    // Must be set before the walls appear, as ShowPostsAtCorners counts only zones with this flag.
    wallsGenerated = true;
    // A bought zone needs no prompt any more, so its entries leave the tutorial's list.
    std::erase_if(run.tutorialObjects, [this](const auto& prompt) { return prompt.activateObject.Get() == &node(); });
    RevealNextZones(skipAnim ? 0 : floorFadeSeconds);

    if (skipAnim) {
        InstantAppear();
    } else {
        RootManager::levelManager->UpdateCurrentProgress();
        const float grownSeconds = AnimateAppear();
        if (interactController) {
            // Copied now, because ZoneBought destroys the square right after this call, long
            // before the delayed check runs.
            const Vec3 squareMiddle = interactController->node().Position();
            CallAfter(*this, [squareMiddle] { FreePlayerCaughtInSolids(squareMiddle); }, grownSeconds + settleSeconds);
        }
    }
    if (shouldSetLevel) SetWallLevel(setToLevel, false);
    if (!skipAnim && GameplayManager::isInfiniteWaveActive()) {
        run.RepairWalls();
        run.player->attacker->PushAllEnemies();
    }

    // The first pass runs in real time, so it comes even while the game is paused. The other two
    // wait for game time. A pass that finds nothing needless changes nothing.
    const auto fix = [this] { FixWalls(); };
    CallAfter(*this, fix, firstFixDelay, inRealTime);
    CallAfter(*this, fix, firstFixDelay);
    CallAfter(*this, fix, lastFixDelay);
}

void ExpandController::PlaceWalls() {
    // The segments are set out around a node in a known pose. They are its children, so restoring
    // rotCache at the end turns them together with the ground.
    node().SetEulerAngles({90, 0, 0});
    const auto place = [this](Vec2 offset, float heading) {
        const Placement placement{&node(), node().Position() + FromGround(offset), Euler(0, heading, 0)};
        walls.emplace_back(Instantiate<WallController>(Gameplay().prefabs["Wall"], placement))->SetLevel(1);
    };
    const Vec2 half = zone->size / 2.0f;
    // On a side of four segments the middles lie at 0.5, 1.5, 2.5 and 3.5 lengths. Less half the
    // side, that is -1.5 to 1.5 around the zone's centre.
    const auto middleOf = [](int index) { return WallController::length * (static_cast<float>(index) + 0.5f); };
    for (int i = 0; i < SegmentsAlong(zone->size.x); ++i) {
        place({middleOf(i) - half.x, half.y}, 0);
        place({middleOf(i) - half.x, -half.y}, 180);
    }
    for (int i = 0; i < SegmentsAlong(zone->size.y); ++i) {
        place({-half.x, middleOf(i) - half.y}, -90);
        place({half.x, middleOf(i) - half.y}, 90);
    }
    node().SetRotation(rotCache);
}

void ExpandController::RevealNextZones(float seconds) {
    tween::Fade(zone, floorAlpha, seconds);
    const auto reveal = [this] {
        for (const Ref<Node>& next : showNextZones) next->SetActive(true);
    };
    // The neighbours on offer appear only when the floor's fade is due to end, or without a wait
    // when the animation is skipped.
    CallAfter(*this, reveal, seconds, inRealTime);
}

void ExpandController::FixWalls() {
    // Gathered first and removed afterwards, as erasing from the list inside the loop over it
    // would invalidate the loop.
    std::vector<Ref<WallController>> needless;
    for (const Ref<WallController>& wall : walls) {
        if (wall) NoteNeedlessWallsAt(*wall, needless);
    }
    for (const Ref<WallController>& wall : needless) {
        std::erase(walls, wall);
        Destroy(wall->node());
    }
    if (!needless.empty()) RequestGridScan();
}

void ExpandController::InstantAppear() {
    for (const Ref<WallController>& wall : walls) wall->renderer->SetEnabled(true);
    for (const Ref<Node>& object : zoneObjects) object->SetActive(true);
    ShowPostsAtCorners();
    RequestGridScan();
}

float ExpandController::AnimateAppear() {
    const std::vector<Ref<WallController>> ordered = WallsFromPlayerOutward();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ordered[i]->renderer->SetEnabled(true);
        // Only animTransform is animated, not the wall's own node, so the wall keeps its place
        // while its look drops in.
        DropIn(*ordered[i]->animTransform, i, i);
    }
    for (std::size_t i = 0; i < zoneObjects.size(); ++i) {
        zoneObjects[i]->SetActive(true);
        // Objects fall by their own turn but share one growth turn, after the last wall's. With 12
        // walls they start to grow at 12 * 0.035 = 0.42 seconds.
        DropInSolid(*zoneObjects[i], i, ordered.size());
    }
    ShowPostsAtCorners();
    CallAfter(*this, RequestGridScan, rescanDelay, inRealTime);
    // Enemies chose their targets before these walls stood, so they have to choose again.
    if (GameplayManager::isInfiniteWaveActive()) CallAfter(*this, MakeEnemiesReplan, replanDelay, inRealTime);
    const auto lastTurn = static_cast<float>(std::max(ordered.size(), zoneObjects.size()));
    // An upper bound that covers both falls and growths. With 12 walls and 5 objects it is 0.125 +
    // 0.42 + 0.175 = 0.72 seconds.
    return dropDelay + stagger * lastTurn + std::max(dropSeconds, growSeconds);
}

void ExpandController::FreePlayerCaughtInSolids(Vec3 squareMiddle) {
    const Ref<Player>& player = Gameplay().player;
    if (!player) return;
    const Vec3 feet = player->node().Position();
    const float radius = player->node().Get<Collider>().InWorld().radius;
    // The sphere is centred one radius above the feet but is smaller than the body. With a radius
    // of 0.5 it reaches 0.4, so neither the ground underfoot nor a wall he leans on counts.
    const float probe = radius - touchDepth;
    const auto overlaps = Physics::OverlapSphere(feet + axis::up * radius, probe, Layer::Obstacle);
    // Triggers do not block him, so standing in one is not being caught.
    const bool isCaught = std::ranges::any_of(overlaps, [](const Collider* other) { return !other->IsTrigger(); });
    if (isCaught) player->node().SetPosition(WithY(squareMiddle, feet.y));
}

void ExpandController::ShowPostsAtCorners() {
    std::vector<const ExpandController*> bought;
    for (const Ref<ExpandController>& zone : Gameplay().expandZones) {
        if (zone && zone->wallsGenerated) bought.push_back(zone.Get());
    }
    const auto isBought = [&](Vec2 point) {
        return std::ranges::any_of(bought, [point](const ExpandController* zone) {
            // Takes each zone's ground as a rectangle along the world's axes. A point exactly on
            // its edge is outside.
            const Vec2 offset = glm::abs(point - ToGround(zone->node().Position()));
            return offset.x < zone->zone->size.x / 2 && offset.y < zone->zone->size.y / 2;
        });
    };
    // The ground a segment's length around a corner in its midst is bought on all four sides.
    const auto isInMidst = [&](Vec2 corner) {
        constexpr float half = WallController::length / 2;
        // At a lone zone's corner one of the four points is bought, and where two zones lie side
        // by side two are, so the post stays. Where four zones meet all are bought, and it goes.
        return isBought(corner + Vec2(-half, -half)) && isBought(corner + Vec2(half, -half)) &&
               isBought(corner + Vec2(-half, half)) && isBought(corner + Vec2(half, half));
    };
    std::vector<Vec2> shown;
    const auto isShown = [&](Vec2 at) {
        return std::ranges::any_of(shown, [at](Vec2 other) { return Distance(at, other) < coincidenceRadius; });
    };
    // Goes over the posts of every bought zone, not just the newest, since a new neighbour can put
    // an older corner in the midst.
    for (const ExpandController* zone : bought) {
        for (const Ref<Node>& object : zone->zoneObjects) {
            if (!object->HasTag(postTag)) continue;
            const Vec2 at = ToGround(object->Position());
            // Zones that meet at a corner each bring a post there. The first one found stays and
            // the others hide.
            const bool show = !isInMidst(at) && !isShown(at);
            object->SetActive(show);
            if (show) shown.push_back(at);
        }
    }
}

std::vector<Ref<WallController>> ExpandController::WallsFromPlayerOutward() const {
    // Depth does not count, so the walls rise in a sweep to both sides.
    const Vec2 player(Gameplay().player->node().Position());
    std::vector<Ref<WallController>> ordered = walls;
    std::ranges::sort(ordered, {}, [&](const Ref<WallController>& wall) {
        // Segments on opposite edges can be equally far away. The sibling index settles such ties,
        // so the order is the same each time.
        return std::pair(Distance(Vec2(wall->node().Position()), player), wall->node().SiblingIndex());
    });
    return ordered;
}

void ExpandController::SetWallLevel(int newLevel, bool shouldAnimate) {
    level = newLevel;
    // Never falls here. Zones bought later take this level for their own walls.
    Gameplay().wallLevel = std::max(Gameplay().wallLevel, level);
    // Collected again from the children, because entries whose wall a neighbour removed are empty,
    // and sorting by distance would reach through them.
    walls = node().FindAllInChildren<WallController>();
    const std::vector<Ref<WallController>> ordered = WallsFromPlayerOutward();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ordered[i]->SetLevel(level);
        if (!shouldAnimate) continue;
        // The first rise may still be running on this part. The upgrade then moves the whole node,
        // colliders included, which is why each wall asks for a scan when it has grown.
        tween::Complete(ordered[i]->animTransform);
        DropInSolid(ordered[i]->node(), i, i);
    }
}

void ExpandController::LevelUp() {
    // Level 0 means that the zone has no walls yet, so there is nothing to raise.
    if (level >= 1 && level < WallController::MAX_LEVEL) SetWallLevel(level + 1, true);
}
