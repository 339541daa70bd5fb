#pragma once

#include <vector>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// Offers the dead player one revive for a video, against a countdown. `GUIManager` makes it; it removes itself when
/// the player is back or the run is lost.
class ReviveController : public Behaviour {
public:
    Ref<Image> bg, countdownRingFill;
    /// The title with its ribbon, and the ring with all that is in it.
    Ref<CanvasGroup> headerBg, countdownRingBg;
    Ref<Label> headerTextLine, countdownText;
    /// Each fades as a group.
    Ref<Button> buttonRevive, buttonClose;
    std::vector<Ref<Node>> disableAndHideAtStart;

    void ReviveButtonOnClick();
    /// Gives up; also the end of the countdown.
    void CloseButtonOnClick();

private:
    static constexpr float baseStepDuration = 0.5f;
    static constexpr int countDownDuration = 10;

    void OnCreate() override;
    void OnFirstFrame() override { Start(Reveal()); }

    Routine Reveal();
    void StartCountdown();
    void Tick(int secondsLeft) const;
    void Revive();
    bool IsDecided() const { return reviveClicked || node().IsDestroyPending(); }

    bool uiLoaded = false;
    bool reviveClicked = false;
};
