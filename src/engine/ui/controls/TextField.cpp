/*
 * Edits a label's text from typed events and draws the caret after it. `Ui` holds the focus: a
 * click takes it, a submit gives it up, and the caret shows only while this field has it. The
 * label itself stores the text, so edits go through `SetText`, which also keeps the placeholder in
 * step.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/render/sprites/QuadBatch.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

namespace {

constexpr float blinkSeconds = 1;
constexpr float caretWidth = 3;

std::string WithoutLastCharacter(std::string text) {
    // In UTF-8 the later bytes of a character have 10 as their top bits. For "é", C3 A9, the loop
    // drops A9 and the line after it C3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void TextField::SetText(std::string_view text) {
    label->SetText(text);
    if (placeholder) placeholder->node().SetActive(text.empty());
}

void TextField::Take(const TextEvent& event) {
    switch (event.kind) {
        case TextEvent::Kind::Insert:
            // The limit counts bytes. An insert that would pass it is dropped whole, not cut, so
            // no character is split.
            if (Text().size() + event.text.size() <= longest) SetText(Text() + event.text);
            break;
        case TextEvent::Kind::Backspace: SetText(WithoutLastCharacter(Text())); break;
        case TextEvent::Kind::Submit:
            // Given up before the event, so that a handler can focus a field and have it stay so.
            Service<Ui>().focus = nullptr;
            onSubmit.Raise(std::string(Text()));
            break;
    }
}

void TextField::OnClick(Vec2) {
    Service<Ui>().focus = this;
}

void TextField::Draw(QuadBatch& batch, const UiScope& scope) {
    if (Service<Ui>().focus.Get() != this || Repeat(Time::UnscaledNow(), blinkSeconds) > blinkSeconds / 2) return;
    const Rect& box = label->rect().LocalRect();
    const float end = Text().empty() ? box.min.x : label->TextExtent().max.x;
    // The middle lies a full caret width past the text, which leaves a gap of half a width, 1.5
    // units, before the caret.
    const Vec2 middle = Vec2(label->node().LocalPosition()) + Vec2(end + caretWidth, box.Center().y);
    const Vec2 half = Vec2(caretWidth, label->FontSize()) * 0.5f;
    batch.DrawSprite({}, {middle - half, middle + half}, {.color = label->GetColor().WithAlpha(scope.alpha)});
}
