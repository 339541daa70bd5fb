/*
 * Runs the short life of a bubble: it starts at its target, is pulled onto the screen, springs in
 * while rising, then fades and is destroyed. The first frame schedules all of this, and the
 * position is corrected again in each late frame because the rise could carry the bubble over an
 * edge. Target and contents must be set before the first frame.
 */
#include "game/ui/widgets/BubbleNotification.h"

#include "engine/tween/Tween.h"
#include "game/core/TolmoExtensions.h"
#include "game/menus/HeaderController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr Color redWarning{0.85f, 0.15f, 0.125f, 1};
constexpr Color bubbleColor{0.22f, 0.42f, 0.55f, 1};
/// In world units: 100 of the canvas.
constexpr float rise = 1;
constexpr float entryScale = 1.2f;
constexpr float exitScale = 0.5f;
constexpr float screenMargin = 4;

constexpr float changeSeconds = 0.25f;
constexpr float settleSeconds = 0.5f;
constexpr float fadeInDelay = 0.075f;
constexpr float holdSeconds = 1.25f;
// Must outlast the hold and the fade: 1.25 + 0.25 = 1.5 seconds, which leaves 0.05 to spare. A
// longer hold or fade needs a longer life, or the bubble is cut off.
constexpr float lifeSeconds = 1.55f;

/// Along one axis, with positions counted from the screen's middle.
float PulledInside(float center, float size, float screenSize) {
    // The furthest the middle may lie from the screen's middle. With a screen of 1000 and a size
    // of 200 that is 400: a center of 450 becomes 396 and -450 becomes -396, while 398 stays, as
    // the margin applies only once the limit is passed.
    const float most = (screenSize - size) / 2;
    return std::abs(center) > most ? std::copysign(most - screenMargin, center) : center;
}

}  // namespace

void BubbleNotification::OnFirstFrame() {
    if (targetRect) node().SetPosition(targetRect->Position());
    // Comes before `Appear`, whose relative move then starts from the corrected place.
    KeepOnScreen();
    Appear();
    CallAfter(*this, [this] { Vanish(); }, holdSeconds);
    Destroy(node(), lifeSeconds);
}

void BubbleNotification::Appear() const {
    tween::Move(node(), tween::Axis::Y, rise, changeSeconds).Relative();
    tween::Scale(node(), 1, settleSeconds).From(entryScale).Eased(Ease::OutBack);
    tween::Tint(bg, bubbleColor, changeSeconds).From(redWarning.WithAlpha(0)).Delay(fadeInDelay);
    FadeContents(1, fadeInDelay);
}

void BubbleNotification::Vanish() const {
    tween::Scale(node(), exitScale, changeSeconds);
    tween::Fade(bg, 0, changeSeconds);
    FadeContents(0, 0);
}

void BubbleNotification::FadeContents(float alpha, float delay) const {
    for (const Tween& fade : {tween::Fade(icon, alpha, changeSeconds), tween::Fade(text, alpha, changeSeconds),
                              tween::Fade(textInfo, alpha, changeSeconds)}) {
        // The start is the opposite of the goal: fading in to 1 begins at 0, fading out to 0
        // begins at 1.
        fade.From(1 - alpha).Delay(delay);
    }
}

void BubbleNotification::KeepOnScreen() const {
    const Vec2 size = bg->rect().Size();
    const Vec2 screen = Gui().GetSize();
    const Vec3 center = node().LocalPosition();
    Vec3 pulled{PulledInside(center.x, size.x, screen.x), PulledInside(center.y, size.y, screen.y), 0};
    // The ceiling can only lower the bubble. With a ceiling of 800 and a height of 100 its middle
    // goes no higher than 800 - 50 - 4 = 746.
    if (const std::optional<float> ceiling = Ceiling())
        pulled.y = std::min(pulled.y, *ceiling - size.y / 2 - screenMargin);
    node().SetLocalPosition(pulled);
}

std::optional<float> BubbleNotification::Ceiling() const {
    const Ref<HeaderController>& header = Gui().header;
    // No limit applies without a visible header or a target, nor when the target belongs to the
    // header itself, since the bubble must then be able to cover it.
    if (!header || !header->node().IsActive() || !targetRect || targetRect->IsWithin(header->node())) return {};
    // The header's lower edge goes through world space into the space of the bubble's parent, the
    // one in which `LocalPosition` is measured.
    const Vec3 headerBottom = header->node().TransformPoint({0, UiRect::Of(header->node()).LocalRect().min.y, 0});
    return node().Parent()->InverseTransformPoint(headerBottom).y;
}
