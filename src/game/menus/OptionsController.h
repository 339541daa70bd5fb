#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/GUIManager.h"

class PopUpAnimator;

/// The options popup, which is also the pause screen. A change goes into `GUIManager::options` at once, and is applied
/// and saved when the popup closes. It removes itself.
class OptionsController : public Behaviour {
public:
    struct Switch {
        bool GUIManager::Options::* option = nullptr;
        /// From 0, off, to 1.
        Ref<Slider> toggle;
        Ref<Image> icon;
        /// Flips it.
        Ref<Button> button;
    };

    std::vector<Switch> switches;
    Ref<Slider> qualitySlider;
    Ref<Label> qualityText, gamePaused;
    Ref<Image> bg;
    Ref<Node> container;
    Ref<Button> doneButton, background, exitChapter;

    void DoneButtonOnClick();
    void ExitChapterOnClick();
    void PrivacyPolicyOnClick() const;
    bool IsClosing() const { return isClosing; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Appear()); }

    void Connect(const Switch& control);
    void QualityChanged(float value);
    Routine Appear();
    void SetButtonsInteractable(bool interactable) const;

    Ref<PopUpAnimator> animator;
    bool isClosing = false;
};
