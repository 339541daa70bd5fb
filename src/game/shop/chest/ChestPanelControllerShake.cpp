/*
 * Runs the first half of opening a chest, from the tap to the burst. `OpenChest` rolls the loot,
 * then starts the shaking, the lights, the gold count and the particle surges, all timed by one
 * duration that depends on the quality. The first second cannot be skipped; when the whole time
 * has passed, the routine starts `ChestAnimAfterSkip` itself.
 */
#include "engine/math/Format.h"
#include "engine/ui/UiTweens.h"
#include "game/core/services/AudioManager.h"
#include "game/shop/chest/ChestPanelController.h"
#include "game/ui/GUIManager.h"

namespace {

/// By quality.
constexpr std::array openingSeconds{2.4f, 4.6f, 6.8f};
constexpr float unskippableSeconds = 1;

constexpr float shakeStrength = 7;
constexpr float squeezedScale = 0.85f;
// One and a half turns, which end at the same facing as 180 degrees. `Turn::AsWritten` is needed
// to keep the full turn.
constexpr Vec3 spinAngles{0, 540, 0};
constexpr float spinSeconds = 0.35f;
constexpr float joltSeconds = 0.35f;

constexpr float glowAlpha = 0.5f;
constexpr float patternAlpha = 0.15f;
constexpr float titleFadeSeconds = 0.5f;
constexpr float counterGrowth = 1.5f;
constexpr float firstCoinRate = 10;

}  // namespace

Routine ChestPanelController::OpenChest() {
    // The quality's numeric value is the index, so the table must follow the order of the enum;
    // `at` throws for a value beyond it.
    const float seconds = openingSeconds.at(static_cast<std::size_t>(chestQuality));
    stage = Stage::Shaking;
    // Must come before `CountGold`, which counts up to this loot's gold.
    loot = ChestLoot::Roll(chestQuality);

    TweenScrollSpeed(1, reversedScrollSpeed, seconds).Eased(Ease::InBack);
    topStars->Stop();
    PlayMusic();
    RootManager::audioManager->PlayGunShotSound("ChestTapped");
    surging = Start(PlayChestVfx(seconds));
    ShakeChest(seconds);
    LightUp(seconds);
    CountGold(seconds);

    co_await RealSeconds(unskippableSeconds);
    stage = Stage::Skippable;
    co_await RealSeconds(seconds - unskippableSeconds);
    Start(ChestAnimAfterSkip());
}

void ChestPanelController::ShakeChest(float seconds) const {
    tween::Kill(chest);
    tween::ShakePosition(chest, shakeStrength, seconds);
    tween::Scale(chest, chestScaleCache * squeezedScale, seconds).Eased(Ease::InSine);
    tween::LocalRotate(chest, spinAngles, spinSeconds, tween::Turn::AsWritten).Eased(Ease::OutBack);
}

void ChestPanelController::LightUp(float seconds) const {
    const Color color = GetChestOpeningColor();
    tween::Tint(glow, color.WithAlpha(glowAlpha), seconds);
    tween::Tint(bg, color, seconds);
    tween::Tint(bgSc, color.WithAlpha(patternAlpha), seconds);
    tween::Fade(title, 0, titleFadeSeconds);
}

void ChestPanelController::CountGold(float seconds) const {
    tween::FontSize(bottomText, bottomText->FontSize() * counterGrowth, seconds);
    tween::Count(bottomText, 0, loot.Gold(), seconds,
                 [](int gold) { return "<sprite=\"coinimg\" index=0> " + FormatGrouped(gold); });
}

// Better chests surge more often, and each surge raises the coin rate. Rare bursts once at 1.2 s
// of its 2.4 s; epic at the start and at 2.3 s; any other quality at the start and after each
// third, about 2.27 s and 4.53 s of 6.8 s.
Routine ChestPanelController::PlayChestVfx(float seconds) {
    coinShower->SetRate(firstCoinRate);
    coinShower->Play();
    if (chestQuality == ChestRewardQuality::Rare) {
        co_await RealSeconds(seconds / 2);
        Surge(25, *blueVfx);
    } else if (chestQuality == ChestRewardQuality::Epic) {
        Surge(25, *blueVfx);
        co_await RealSeconds(seconds / 2);
        Surge(100, *purpleVfx);
        Jolt(0.25f);
    } else {
        Surge(50, *orangeVfx);
        co_await RealSeconds(seconds / 3);
        Surge(150, *redVfx);
        Jolt(0.25f);
        co_await RealSeconds(seconds / 3);
        Surge(320, *yellowVfx);
        Jolt(0.35f);
    }
}

void ChestPanelController::Surge(float coinRate, ParticleEffect& burst) const {
    coinShower->SetRate(coinRate);
    burst.Play();
}

void ChestPanelController::Jolt(float strength) const {
    RootManager::audioManager->PlayGunShotSound("ChestTapped");
    // The strength is a share of the chest's cached scale, so 0.25 punches by a quarter of it.
    tween::PunchScale(chest, chestScaleCache * strength, joltSeconds);
}
