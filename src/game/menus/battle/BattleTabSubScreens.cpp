/*
 * Opens and closes the battle tab's sub-screens behind a short dim. The button handlers and
 * BackToDefaultView go through Open and Close, which hand Transition the change to make once the
 * dimmer is fully in. They share the flag inTransition: a request that comes while a transition
 * runs is dropped, not queued.
 */
#include "engine/tween/Tween.h"
#include "game/menus/BattleTab.h"
#include "game/menus/battle/SubScreen.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float dimSeconds = 0.125f;

}  // namespace

void BattleTab::MapButtonOnClick() {
    Open(worldUi, Gui().worldSelectionUiPrefab);
}

void BattleTab::BossButtonOnClick() {
    // Open would drop the tap by itself; this keeps the notice of a locked boss from showing in
    // the middle of a transition.
    if (inTransition) return;
    if (IsBossUnlocked()) return Open(bossUi, Gui().bossSelectionUiPrefab);
    Gui().BubbleNotification(fmt::format("<size=21>Unlock At</size>\nChapter {}", bossButtonUnlockChapter),
                             bossButton->node());
}

void BattleTab::UltimatesButtonOnClick() {
    Open(ultimatesUi, Gui().ultimateShopPrefab);
}

void BattleTab::BackToDefaultView() {
    for (const Ref<SubScreen>& screen : {ultimatesUi, bossUi, worldUi}) Close(screen);
}

void BattleTab::Open(Ref<SubScreen>& screen, const Template& source) {
    if (screen) return;
    Transition([this, &screen, source] {
        screen = Instantiate<SubScreen>(source, {.parent = &node()});
        // The new screen takes the dimmer's place in the order, which leaves the dimmer above it
        // for the fade out.
        screen->node().SetSiblingIndex(dimBg->node().SiblingIndex());
        screen->closeButton->onClick.Subscribe(*this, [this, &screen] { Close(screen); });
    });
}

void BattleTab::Close(const Ref<SubScreen>& screen) {
    if (screen) Transition([root = Ref(screen->node())] { Destroy(root); });
}

// The dimmer takes the taps while it runs, so that nothing under it, such as the start of a wave in a run, can begin
// before the sub-screen that it brings.
void BattleTab::Transition(std::function<void()> action) {
    if (std::exchange(inTransition, true)) return;
    dimBg->node().SetAsLastSibling();
    dimBg->catchesTaps = true;
    tween::Fade(dimBg, 1, dimSeconds).From(0).OnComplete([this, action = std::move(action)] {
        tween::Fade(dimBg, 0, dimSeconds).OnComplete([this] {
            inTransition = false;
            dimBg->catchesTaps = false;
        });
        action();
    });
}
