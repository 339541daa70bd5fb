#include "game/menus/PopUpAnimator.h"

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace {

constexpr float fadeSeconds = 0.25f;
constexpr float panelDelay = 0.15f;
constexpr float growSeconds = 0.25f;
constexpr float shrinkSeconds = 0.15f;
constexpr float smallScale = 0.5f;

}  // namespace

void PopUpAnimator::OnFirstFrame() {
    if (container) container->SetActive(false);
}

void PopUpAnimator::AnimateIn() {
    container->SetActive(false);
    tween::Fade(bg, bg->Alpha(), fadeSeconds).From(0).Unscaled();
    Start(PopUpPanel());
}

Routine PopUpAnimator::PopUpPanel() {
    co_await RealSeconds(panelDelay);
    container->SetActive(true);
    tween::Scale(container, 1, growSeconds).From(smallScale).Eased(Ease::OutBack).Unscaled();
}

void PopUpAnimator::AnimateOut() {
    if (!bg || !container) return;
    StopAllRoutines();
    // On its way out it still covers what lies behind it, but none of its controls answers: a tap meant for it would
    // act on a screen that is already going, and might open something over what its closing lets go on.
    CanvasGroup* group = node().Find<CanvasGroup>();
    (group ? *group : node().Add<CanvasGroup>()).isInteractable = false;
    tween::Fade(bg, 0, fadeSeconds).Unscaled().OnComplete([popup = Ref(node())] { Destroy(popup); });
    tween::Scale(container, smallScale, shrinkSeconds).Eased(Ease::InBack).Unscaled().OnComplete([panel = container] {
        panel->SetActive(false);
    });
}
