/*
 * Fills the popup of a turret's spot and carries out its purchase. SetUp reads the built level
 * from the spot and derives the texts, figures, stars and offer from it. A click buys the next
 * level and runs SetUp again, so the same popup goes on to the following offer.
 */
#include "game/base/turrets/TurretInteractPopUpController.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/Player.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

namespace {

struct Figures {
    /// Of one volley of all guns.
    int damage = 0;
    /// Shots of one gun in ten seconds.
    int speed = 0;
    int range = 0;
};

Figures FiguresOf(TurretType type, int level) {
    // Every call sets the level on the same prototype, so the figures are copied out before the
    // next call changes it.
    auto& sample = Gameplay().prefabs[TurretTemplateName(type)].Prototype().Get<Turret>();
    sample.SetLevel(level);
    // A turret has one gun for each level, so a volley is one shot's damage times the level.
    return {.damage = ToInt(sample.GetDamage() * static_cast<float>(sample.turretLevel)),
            .speed = ToInt(10 / sample.attackCd() / sample.levelSpeedMultiplier()),
            .range = ToInt(sample.range)};
}

int BuiltLevel(const TurretSpawner& spot) {
    return spot.turret ? spot.turret->turretLevel : 0;
}

}  // namespace

void TurretInteractPopUpController::SetUp(TurretSpawner& turretSpawner) {
    activeTurretSpawner = turretSpawner;
    const TurretType type = turretSpawner.turretTypeForThis;
    const int level = BuiltLevel(turretSpawner);
    title->SetText(TurretTitle(type));
    description->SetText(TurretKind::Of(type).description);
    buttonTitle->SetText(level > 0 ? "Upgrade" : "Buy");
    ShowFigures(type, level);
    ShowTurretStars(level);
    Offer(turretSpawner.Price(), [this] { ButtonOnClick(); });
    if (level == Turret::MAX_LEVEL) ShowMaximum();
}

void TurretInteractPopUpController::ShowFigures(TurretType type, int builtLevel) const {
    // A spot without a turret shows the figures of level 1, which is what the buyer would get.
    const Figures now = FiguresOf(type, std::max(builtLevel, 1));
    currentStats->SetText(fmt::format("{}\n{}\n{}", now.damage, now.speed, now.range));

    const bool canGrow = builtLevel > 0 && builtLevel < Turret::MAX_LEVEL;
    nextLevelStatDiff->node().SetActive(canGrow);
    if (!canGrow) return;
    const Figures next = FiguresOf(type, builtLevel + 1);
    nextLevelStatDiff->SetText(
        fmt::format("+{}\n+{}\n+{}", next.damage - now.damage, next.speed - now.speed, next.range - now.range));
}

void TurretInteractPopUpController::ShowTurretStars(int starAmount) const {
    // Stars are only lit and never put out, which suffices while the level can only rise.
    for (int i = 0; i < starAmount; ++i) stars.at(i)->SetSprite(starActive);
}

void TurretInteractPopUpController::ButtonOnClick() {
    TurretSpawner& spot = *activeTurretSpawner;
    CharAttacker& player = *Gameplay().player->attacker;
    // Read before the purchase changes it: only a first build puts a turret where the player may
    // be standing.
    const int level = BuiltLevel(spot);
    spot.Bought(level + 1, false);
    if (level == 0) player.PushPlayerToSafeCornerOf(spot.node().Position());
    SetUp(spot);
    RootManager::levelManager->UpdateCurrentProgress();
    if (GameplayManager::isInfiniteWaveActive()) player.PushAllEnemies();
}

void TurretInteractPopUpController::ClosePopUp() {
    Destroy(node());
    activeTurretSpawner->IsPlayerOnIt(false);
}
