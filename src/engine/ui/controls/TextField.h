#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"
#include "platform/Input.h"

/// One line of typed text. A tap gives it the focus; submitting or a tap elsewhere takes that away.
class TextField final : public Control {
public:
    /// A direct child that shows the text.
    Ref<Label> label;
    /// Shown while there is no text. Optional.
    Ref<Label> placeholder;
    /// In bytes.
    std::size_t longest = 40;
    Event<const std::string&> onSubmit;

    TextField() { ForgoFrameHooks(); }

    const std::string& Text() const { return label->Text(); }
    void SetText(std::string_view text);

    /// For `Ui`.
    void Take(const TextEvent& event);

private:
    void OnClick(Vec2) override;
    bool AnswersClicks() const override { return true; }
    void Draw(QuadBatch& batch, const UiScope& scope) override;
};
