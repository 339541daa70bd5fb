/*
 * Adds the joystick, the button that starts a wave with its hint, and the image of the screen's
 * flashes to the interface. Each function stores what it made in GUIManager for others to show
 * later. They all start out of sight: the joystick, the button and the hint as inactive nodes, the
 * pulse with an alpha of 0.
 */
#include "content/ui/Hud.h"

#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "engine/ui/canvas/CoversWorldTexts.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/JoystickFader.h"
#include "game/ui/widgets/TutorialShowOnceController.h"
#include "game/ui/widgets/UIAnimation.h"

namespace {

constexpr Vec2 joystickRest{28, 26};
/// Clear of the footer's raised tab and of the joystick.
const Place startButtonPlace = at::Bottom({340, 92}, {0, 184}).Pivoted();

}  // namespace

void AddJoystick(GUIManager& ui) {
    Node& area = AddSafeRect(ui.node(), "JoystickArea").node();
    Joystick& joystick = kit::Joystick(area);
    joystick.base->SetPlace(at::BottomLeft(joystick.base->Size(), joystickRest).Pivoted());
    auto& fader = area.Add<JoystickFader>();
    fader.joystick = joystick;
    fader.picture = joystick.base->node().Add<CanvasGroup>();
    // At rest it stands in a lower corner as the ultimate ability's button does in the other, and names keep beside it.
    fader.restingCover = joystick.base->node().Add<CoversWorldTexts>();
    fader.restingCover->isColumn = true;

    area.SetActive(false);
    ui.joyStickUi = area;
    ui.joystick = joystick;
}

void AddStartWaveButton(GUIManager& ui) {
    UiRect& area = AddSafeRect(ui.node(), "StartWaveArea");
    const auto start =
        kit::Button(area, "START WAVE",
                    {.at = startButtonPlace, .name = "StartWaveButton", .hue = kit::Hue::Yellow, .icon = "swords"});
    start.button.Bind(ui, &GUIManager::StartWaveButtonOnClick);
    start.node().Add<CoversWorldTexts>();
    // Grows the button from 0.6 to full size in 0.3 seconds, going a little past it before it
    // settles. The breathing below is put on the icon, as the button's own scale belongs to this
    // animation.
    auto& entrance = start.node().Add<UIAnimation>();
    entrance.Duration = 0.3f;
    entrance.IgnoreTimeScale = true;
    entrance.Animations = {{.type = UIAnimationType::Scale, .start = 0.6f, .end = 1.0f, .EaseType = Ease::OutBack}};
    AddBreathing(start.icon->node());
    ui.startWaveButton = start.node();
    ui.startWaveButton->SetActive(false);

    // A sibling of the button at the same place, not its child, so that the hint is switched on
    // its own and does not scale with the button.
    ui.startWaveButtonTutorial = AddRect(area.node(), "StartWaveTutorial", startButtonPlace).node();
    ui.startWaveButtonTutorial->SetActive(false);
    AddTapHint(*ui.startWaveButtonTutorial, "Tap when ready!", at::Top({300, 40}, {0, 50}), {132, -22})
        .Add<TutorialShowOnceController>();
}

void AddPulse(GUIManager& ui) {
    ui.pulseFx = kit::Icon(ui.node(), "edge-flash", {.name = "Pulse", .color = colors::white.WithAlpha(0)});
}
