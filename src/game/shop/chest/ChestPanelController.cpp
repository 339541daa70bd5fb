/*
 * Brings the chest screen in, turns taps into its next step and takes it away again. `Appear`
 * settles the quality, shows the parts and subscribes to taps at its very end; `ProcessTap` then
 * acts by `stage`, and `Close` unsubscribes before it fades everything out and destroys the node.
 * `Appear` waits in real seconds, so it doesn't depend on the speed of game time.
 */
#include "game/shop/chest/ChestPanelController.h"

#include "engine/anim/Rig.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/economy/ContentManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

/// In tiles a second.
constexpr Vec2 patternDrift{0, -0.5f};

constexpr float fadeSeconds = 0.3f;
constexpr float entrySeconds = 0.5f;
constexpr float swaySeconds = 2;
constexpr Vec3 swayAngles{0, -210, 0};
constexpr float faintPatternAlpha = 0.3f;

constexpr float soundVolume = 0.9f;
constexpr float musicRiseSeconds = 0.1f;
constexpr float coinsRiseSeconds = 0.5f;
constexpr float musicFallSeconds = 2;
constexpr float coinsFallSeconds = 3;

Tween TweenVolume(AudioSource& source, float volume, float seconds) {
    // Ends a fade that is still running, or a rise and a fall would both set the volume.
    tween::Kill(source);
    return tween::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
}

void FadeIn(AudioSource& source, float seconds) {
    TweenVolume(source, soundVolume, seconds).From(0);
    source.Play();
}

void FadeOut(AudioSource& source, float seconds) {
    TweenVolume(source, 0, seconds).OnComplete([&source] { source.Stop(); });
}

}  // namespace

void ChestPanelController::OnCreate() {
    // Read before `Appear` scales the chest up from 0, when it would be some passing size.
    chestScaleCache = chest->LocalScale();
    for (Node* part : {chest.Get(), shadow.Get(), &bottomText->node(), &title->node()}) part->SetActive(false);
}

void ChestPanelController::OnFrame() {
    timeElapsed += Time::Delta();
    // Worked out from the whole time, not added up: after 4 seconds the offset is -2 tiles at
    // speed 1 and 6 at speed -3.
    bgSc->SetTileOffset(patternDrift * timeElapsed * scrollSpeed);
}

Routine ChestPanelController::Appear() {
    // Keeps the quality that was asked for, because the next chest must be opened with it even if
    // the countdown raises this one to legendary.
    realChestQuality = chestQuality;
    if (isShopChest && RootManager::contentManager->GetNextLegendaryChestIndex() == 1) {
        chestQuality = ChestRewardQuality::Legendary;
    }
    chest->Get<Rig>().SetModel(Models().Find(chestModels.at(static_cast<std::size_t>(chestQuality))));
    for (const Ref<Image>& ground : {bg, bgSc}) tween::Fade(ground, 1, fadeSeconds).From(0);
    co_await RealSeconds(fadeSeconds);

    for (const Ref<Node>& part : {chest, shadow}) {
        part->SetActive(true);
        tween::Scale(part, part->LocalScale(), entrySeconds).From(0).Eased(Ease::OutBack);
    }
    tween::LocalRotate(chest, swayAngles, swaySeconds).Eased(Ease::InOutSine).Loops(tween::endless, Loop::Yoyo);
    tween::Fade(bgSc, faintPatternAlpha, swaySeconds).Loops(tween::endless, Loop::Yoyo);
    for (const Ref<Label>& label : {title, bottomText}) {
        label->node().SetActive(true);
        tween::Fade(label, 1, entrySeconds).From(0);
    }
    co_await RealSeconds(fadeSeconds);
    // Last, so taps during the entry do nothing.
    tapListener->onClick.Subscribe(*this, &ChestPanelController::ProcessTap);
}

// Taps while `Shaking` or `Revealed` are ignored.
void ChestPanelController::ProcessTap() {
    if (stage == Stage::Waiting) {
        shaking = Start(OpenChest());
    } else if (stage == Stage::Skippable) {
        Start(ChestAnimAfterSkip());
    } else if (stage == Stage::Open) {
        // The next screen is made before this one closes, and `Close` then leaves the background
        // up, so the game doesn't show through between two chests.
        if (chestAmount > 0) Gui().OpenChest(realChestQuality, isShopChest, chestAmount, isKept);
        Close(chestAmount > 0);
    }
}

void ChestPanelController::Close(bool uiWillOpenAgain) {
    tapListener->onClick.Clear();
    if (!uiWillOpenAgain) {
        for (const Ref<Image>& ground : {bg, bgSc}) tween::Fade(ground, 0, fadeSeconds);
    }
    for (const auto& effect : {redVfx, yellowVfx, blueVfx, purpleVfx, orangeVfx, coinShower, treasureLight})
        effect->StopAndClear();
    for (const Ref<Node>& part : {rewardContainer, shadow, chest, Ref(rays->node())})
        tween::Scale(part, 0, fadeSeconds);
    for (const Ref<Label>& label : {title, bottomText, tapToContinue}) tween::Fade(label, 0, fadeSeconds);
    // This fade lasts as long as the others, so the node goes when all have ended. `hasClosed` is
    // set first, so `HoldsTheFight` is already false when the game resumes.
    tween::Fade(glow, 0, fadeSeconds).OnComplete([this] {
        hasClosed = true;
        Gameplay().ResumeAfterPopup();
        Destroy(node());
    });
    StopMusic();
    StopCoins();
}

Color ChestPanelController::GetChestOpeningColor() const {
    // Indexed by the chest's quality, so the order must follow that enum.
    constexpr std::array ranks{ItemQuality::Rare, ItemQuality::Epic, ItemQuality::Unique};
    return Gui().GetTextColorForWeaponRank(ranks.at(static_cast<std::size_t>(chestQuality)));
}

Tween ChestPanelController::TweenScrollSpeed(float from, float to, float seconds) {
    return tween::Value(*this, from, to, seconds, [this](float speed) { scrollSpeed = speed; });
}

void ChestPanelController::PlayMusic() const {
    // Asked once, at the start: when muted, neither source plays. The coins are left out for a
    // rare chest.
    if (Gui().IsSoundMuted()) return;
    FadeIn(*music, musicRiseSeconds);
    if (chestQuality != ChestRewardQuality::Rare) FadeIn(*coins, coinsRiseSeconds);
}

void ChestPanelController::StopMusic() const {
    FadeOut(*music, musicFallSeconds);
}

void ChestPanelController::StopCoins() const {
    FadeOut(*coins, coinsFallSeconds);
}
