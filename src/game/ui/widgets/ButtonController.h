#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/catalogue/ItemLooks.h"

/// Gives the button and the image on its node a colour, a click sound and a locked look.
class ButtonController : public Behaviour {
public:
    Ref<Label> mainText;
    /// May be absent.
    Ref<Label> secondaryText;
    ButtonAppearances defaultAppearance = ButtonAppearances::Green;

    /// Replaces the button's listeners.
    void SetOnClick(std::function<void()> action) const;
    void SetMainText(std::string_view text) const { mainText->SetText(text); }
    /// Both do nothing on a button without a secondary label.
    void SetSecondaryText(std::string_view text) const;
    void SecondaryTextActive(bool active) const;
    void ChangeAppearance(ButtonAppearances appearance) const;
    void LockButton() const;
    void UnlockButton() const;

private:
    void OnFirstFrame() override;
};
