#include "game/run/FloatingText.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasWalk.h"

namespace {

constexpr float popScale = 2;
/// Shares of a text's duration: it pops in during the first half and rises during the second, while it fades in for
/// a quarter, holds for a third and fades out for another quarter.
constexpr float popShare = 0.5f;
constexpr float fadeShare = 0.25f;
constexpr float holdShare = 1 / 3.0f;
constexpr float shownShare = fadeShare + holdShare + fadeShare;
/// Meters.
constexpr float rise = 1;

}  // namespace

void FloatingText::Show(std::string_view text, float fontSize, float duration, std::function<void()> onFadedOut) {
    tween::Kill(node());
    tween::Kill(label);
    tween::Kill(*this);
    line.reset();
    label->node().SetLocalPosition({0, restHeight, 0});
    label->SetText(text);
    label->SetFontSize(fontSize * unitsPerPoint);
    label->SetColor(colors::white);
    whenFadedOut = std::move(onFadedOut);
    isShowing = true;
    shownAt = Time::Now();
    shownAtRealTime = Time::UnscaledNow();
    seconds = duration;

    tween::Scale(node(), 1, duration * popShare).From(popScale).Eased(Ease::OutBounce).OnComplete([this, duration] {
        tween::Move(node(), axis::up * rise, duration * (1 - popShare)).Relative();
    });
    tween::Fade(*this, 1, duration * fadeShare).From(0).Unscaled().OnComplete([this, duration] {
        tween::Fade(*this, 0, duration * fadeShare).Delay(duration * holdShare).Unscaled().OnComplete([this] {
            isShowing = false;
            if (whenFadedOut) whenFadedOut();
        });
    });
}

void FloatingText::StandOnLine(int newLine, float height) {
    line = newLine;
    Raise(height);
}

void FloatingText::Raise(float height) {
    label->node().SetLocalPosition(label->node().LocalPosition() * Vec3(1, 0, 1) + axis::up * (restHeight + height));
}

void FloatingText::MoveAside(float width) {
    label->node().SetLocalPosition(label->node().LocalPosition() * Vec3(0, 1, 1) + axis::right * width);
}

float FloatingText::RiseLeftWhileShown() const {
    if (!(seconds > 0)) return 0;
    const auto risenBy = [this](float gameSeconds) {
        return rise * std::clamp((gameSeconds / seconds - popShare) / (1 - popShare), 0.0f, 1.0f);
    };
    // The pop and the rise run on game time, but the fades that end the showing on real time: what is left of those
    // passes as game time at the present pace, and not at all in a pause.
    const float risenSince = Time::Now() - shownAt;
    const float realLeft = std::max(0.0f, seconds * shownShare - (Time::UnscaledNow() - shownAtRealTime));
    return risenBy(risenSince + realLeft * Time::Scale()) - risenBy(risenSince);
}

Rect FloatingText::RestingRect(const View& view) {
    return ScreenMapping(view.viewProjection, label->RestingPose(view)).ToScreen(label->Extent());
}

void FloatingText::SetIcon(Sprite sprite) {
    label->lead = sprite;
    // The two are centered as one.
    label->node().SetLocalPosition(label->node().LocalPosition() * Vec3(0, 1, 1) + axis::right * (label->leadSize / 2));
}

void FloatingText::TintTo(Color color, float seconds) {
    // The alpha belongs to the fades.
    tween::Value(label, label->GetColor(), color, seconds,
                 [this](Color value) { label->SetColor(value.WithAlpha(label->Alpha())); });
}

void FloatingText::GrowBy(float factor, float seconds) {
    tween::Value(label, label->FontSize(), label->FontSize() * factor, seconds,
                 [this](float size) { label->SetFontSize(size); });
}

void FloatingText::SetAlpha(float alpha) {
    label->SetAlpha(alpha);
}
