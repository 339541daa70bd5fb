#include "game/run/FloatingText.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float popScale = 2;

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

    tween::Scale(node(), 1, duration / 2).From(popScale).Eased(Ease::OutBounce).OnComplete([this, duration] {
        tween::Move(node(), axis::up, duration / 2).Relative();
    });
    tween::Fade(*this, 1, duration / 4).From(0).Unscaled().OnComplete([this, duration] {
        tween::Fade(*this, 0, duration / 4).Delay(duration / 3).Unscaled().OnComplete(whenFadedOut);
    });
}

void FloatingText::StandOnLine(int newLine, float height) {
    line = newLine;
    label->node().SetLocalPosition(label->node().LocalPosition() * Vec3(1, 0, 1) + axis::up * (restHeight + height));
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
