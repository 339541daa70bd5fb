/*
 * Settles on one item at the start and shows its quality before the crate is broken. `Glow` and
 * `Broken` both read `lootQuality`, so what drops matches what was shown.
 */
#include "game/run/props/LootCrate.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/LootController.h"
#include "game/run/loot/QualityGlow.h"

namespace {

constexpr Vec3 glowOffset{0, 1.5f, 0};
constexpr float widestRim = 0.6f;

}  // namespace

void LootCrate::Started() {
    // A uid set in the level is kept, with its type and quality. The roll must come before `Glow`,
    // which reads the quality.
    if (uid == 0) RollItem();
    Glow();
}

void LootCrate::RollItem() {
    itemType = GameplayManager::GetRandomLootItemType();
    const auto roll =
        LootController::GetLoot(LootController::RowsOf(itemType), RootManager::levelManager->currentChapter);
    uid = roll.uid;
    lootQuality = roll.quality;
}

void LootCrate::Glow() {
    const QualityGlow glow = QualityGlow::Of(lootQuality);
    ModelRenderer& skin = *actor->renderer.at(0);
    Material& material = skin.material;
    // The colour takes 0.5 seconds each way and the width below takes 2, so one swell of the rim
    // spans four colour pulses.
    tween::Value(skin, material.rim, glow.rimColor, 0.5f, [&material](Color rim) {
        material.rim = rim;
    }).Loops(tween::endless, Loop::Yoyo);
    tween::Value(skin, material.rimSize, widestRim, 2, [&material](float size) {
        material.rimSize = size;
    }).Loops(tween::endless, Loop::Yoyo);

    lootVfx = glow.CreateEffect(node());
    lootVfx->SetLocalPosition(glowOffset);
}

void LootCrate::HitTaken(bool) {
    hitVfx->Play();
    Rattle();
}

void LootCrate::Broken() {
    actor->renderer.at(0)->SetEnabled(false);
    explodedCrateModel->SetActive(true);
    // The wreck stays for two seconds after death and should not stand in the way meanwhile.
    collider->SetEnabled(false);
    if (lootVfx) StopEffects(*lootVfx);
    PlayCrash();
    Gameplay().SpawnLoot(uid, itemType, lootQuality, node().Position(), true);
}
