/*
 * Drives the run's top bar: it switches between progress and boss display, writes the boss's
 * values and plays the announcement banner. The banner and the row of gained upgrades take turns,
 * as opening one hides the other until the banner closes. Separately, each frame fades that row
 * out while a base popup is open.
 */
#include "game/ui/hud/TopPanelController.h"

#include "engine/scene/Time.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float bannerHeight = 200;
constexpr float bannerSlideSeconds = 0.75f;
constexpr float titleSwell = 1.1f;
constexpr float titleSwellDelay = 0.4f;
constexpr float titleSwellSeconds = 0.35f;
/// Of the slide back: by then little more than its empty lower edge would show under the plate.
constexpr float bannerFadeShare = 0.5f;
/// In real time: a popup in the infinite wave holds the game.
constexpr float gainedFadeSeconds = 0.2f;

bool IsBasePopupOpen() {
    // The panel's frames do not depend on a run, so the manager, the player and the interactor are
    // each tested before use; without them no popup counts as open.
    const Player* player = RootManager::gameplayManager ? Gameplay().player.Get() : nullptr;
    return player && player->interactor && player->interactor->IsAnyPopupActive();
}

}  // namespace

void TopPanelController::TopNotification(std::string_view title, std::string_view description) {
    gainedCarrier->SetActive(false);
    notificationTitle->SetText(title);
    notificationDescription->SetText(description);

    const float width = topNotificationBg->SizeDelta().x;
    // The fade-out of an earlier banner may still be running and would pull the new one's opacity
    // down again.
    tween::Kill(notificationFade);
    notificationFade->SetAlpha(1);
    // Only the height grows, from 0 to 200; the width stays as it is laid out.
    tween::Resize(topNotificationBg, {width, bannerHeight}, bannerSlideSeconds)
        .From(Vec2(width, 0))
        .Eased(Ease::OutBounce);
    // Two yoyo loops take the title from 1 to 1.1 and back, so it ends at its normal size.
    tween::Scale(notificationTitle->node(), titleSwell, titleSwellSeconds)
        .From(1)
        .Delay(titleSwellDelay)
        .Loops(2, Loop::Yoyo);
    CallAfter(*this, [this] { CloseNotification(); }, topNotificationDuration);
}

void TopPanelController::OnFrame() {
    const float step = Time::UnscaledDelta() / gainedFadeSeconds;
    const float alpha = gainedFade->Alpha();
    // The step is a share of the full fade: a frame of 0.05 seconds moves the opacity by 0.25, so
    // four such frames hide or show the icons. The limits keep it between 0 and 1.
    gainedFade->SetAlpha(IsBasePopupOpen() ? std::max(0.0f, alpha - step) : std::min(1.0f, alpha + step));
}

void TopPanelController::CloseNotification() const {
    gainedCarrier->SetActive(true);
    tween::Resize(topNotificationBg, {topNotificationBg->SizeDelta().x, 0}, bannerSlideSeconds);
    tween::Fade(notificationFade, 0, bannerSlideSeconds * bannerFadeShare);
}

void TopPanelController::SwitchTopBar(TopBarState toState) const {
    powerLevelBarSlider->node().SetActive(toState == TopBarState::XpBar);
    bossHpSlider->node().SetActive(toState == TopBarState::BossHp);
    // Only a boss level has a time limit, which is written anew every second.
    if (toState == TopBarState::XpBar) bossTimeLeft->SetText(untimedBossTitle);
}

void TopPanelController::SetBossMaxHp(int bossMaxHp) const {
    bossHpSlider->SetMax(static_cast<float>(bossMaxHp));
}

void TopPanelController::SetBossCurrentHp(int bossCurrentHp) const {
    bossHpSlider->SetValue(static_cast<float>(bossCurrentHp));
    bossHpText->SetText(std::to_string(bossCurrentHp));
}

void TopPanelController::ActivateBossState(int bossMaxHp) const {
    // The maximum goes first, so that the value is set against the new boss's range and not the
    // last one's.
    SetBossMaxHp(bossMaxHp);
    SetBossCurrentHp(bossMaxHp);
    SwitchTopBar(TopBarState::BossHp);
}

void TopPanelController::UpdateBossTimeLeft(int secondsLeft) {
    // Calls within the same second end here, so the text is built only when the number changes.
    if (secondsLeft == lastBossTimeLeftSeconds) return;
    lastBossTimeLeftSeconds = secondsLeft;
    bossTimeLeft->SetText("Time Left: " + TolmoExtensions::FormatTime(secondsLeft));
}
