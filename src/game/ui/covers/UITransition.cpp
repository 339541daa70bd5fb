/*
 * Zooms the banner's images and fades its texts in, runs the caller's action, then plays the
 * reverse after a pause and destroys the node. Both halves take their timing from the one duration
 * passed in.
 */
#include "game/ui/covers/UITransition.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"

namespace {

constexpr float zoomShare = 0.1f;
constexpr float holdShare = 0.5f;
constexpr Vec3 zoomedScale{2, 1.2f, 2};
constexpr float lingerSeconds = 0.1f;

}  // namespace

void UITransition::TransitionStart(Node& canvas, float duration, std::function<void()> callAfter,
                                   std::string_view setHeaderText, std::string_view setMiddleText) {
    UiRect::Of(node()).MoveInto(canvas);
    headerText->SetText(setHeaderText.empty() ? "LEVEL COMPLETED" : setHeaderText);
    middleText->SetText(setMiddleText.empty() ? "Traveling to Next Island..." : setMiddleText);

    // For a duration of 2 the zoom-in takes 0.2 seconds, the hold 1 second and the zoom-out 0.2
    // again.
    const float transDur = duration * zoomShare;
    for (const Ref<Image>& image : node().FindAllInChildren<Image>())
        tween::Scale(image->node(), zoomedScale, transDur).From(0);
    for (const Ref<Label>& label : node().FindAllInChildren<Label>()) tween::Fade(label, 1, transDur).From(0);
    tween::Sequence(*this).Wait(transDur).Call([=, this] {
        if (callAfter) callAfter();
        TransitionDone(transDur, duration * holdShare);
    });
}

void UITransition::TransitionDone(float transDur, float transDelay) {
    // The flag is set and tested in one step, so a later call neither restarts the zoom-out nor
    // schedules a second removal.
    if (std::exchange(isCalledOnce, true)) return;
    for (const Ref<Image>& image : node().FindAllInChildren<Image>())
        tween::Scale(image->node(), 0, transDur).Delay(transDelay);
    for (const Ref<Label>& label : node().FindAllInChildren<Label>()) tween::Fade(label, 0, transDur).Delay(transDelay);
    // The short extra time lets the delayed tweens finish before their targets go.
    Destroy(node(), transDur + transDelay + lingerSeconds);
}
