/*
 * Runs one buying spot: it prices the next level, builds the turret and shows the spot's state.
 * Until the purchase the whole spot is listed to be disabled when a wave starts, afterwards only
 * its upgrade sign. Bought() serves first purchases, upgrades and loading alike.
 */
#include "game/base/turrets/TurretSpawner.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "game/base/BaseRules.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float pricePerLevel = 0.75f;

}  // namespace

void TurretSpawner::OnFirstFrame() {
    title->SetText(TurretTitle(turretTypeForThis));
    // A spot restored from the save before this frame is already bought and must not be listed.
    if (!isBought) Gameplay().disableWhenWaveStarts.emplace_back(node());
}

void TurretSpawner::Bought(int level, bool fromSave) {
    if (!std::exchange(isBought, true)) {
        title->node().SetActive(false);
        upgradeInteract->node().SetActive(true);
        // The turret has to stay for the fight.
        std::erase(Gameplay().disableWhenWaveStarts, Ref(node()));
        Gameplay().disableWhenWaveStarts.emplace_back(upgradeInteract->node());
    }
    if (turret) Destroy(turret->node());
    turret = AddTurret(turretTypeForThis, level);

    ShowTurretStars(turret->turretLevel);
    IsPlayerOnIt(!fromSave);
    if (level >= Turret::MAX_LEVEL) upgradeInteract->SetText("MAX");
}

Turret& TurretSpawner::AddTurret(TurretType turretType, int level) {
    auto& built = Instantiate<Turret>(Gameplay().prefabs[TurretTemplateName(turretType)], {.parent = mount.Get()});
    // This has to come before the turret's first frame, in which its body reads the level.
    built.SetLevel(level);
    return built;
}

void TurretSpawner::ShowTurretStars(int starAmount) {
    for (int i = 0; i < starAmount; ++i) stars.at(i)->sprite = starActive;
}

int TurretSpawner::Price() const {
    return PriceFor(turret ? turret->turretLevel + 1 : 1);
}

int TurretSpawner::PriceFor(int level) {
    // The floor of 1 only matters for level 1: the factors are 1, 1.5 and 2.25 for levels 1 to 3.
    const float price = std::max(1.0f, pricePerLevel * static_cast<float>(level)) * Turret::BASE_PRICE *
                        Gameplay().chapterPriceMultiplier;
    return RoundedPrice(price);
}

void TurretSpawner::InteractSquareVisuals(bool active) {
    ShowAffordable(bg, active || isBought);
    ShowSignAffordable(*title, active || isBought);
}

void TurretSpawner::IsPlayerOnIt(bool playerOnIt) {
    ShowPlayerOn(bg, playerOnIt);
    rangeIndicator->SetActive(playerOnIt);
    // The range is a radius and the scale a diameter: a range of 4 gives 8.
    if (playerOnIt) rangeIndicator->SetLocalScale(turret ? 2 * turret->range : 1);
}
