#include "content/ui/Hud.h"

#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/JoystickFader.h"
#include "game/ui/widgets/TapTapController.h"
#include "game/ui/widgets/TutorialShowOnceController.h"
#include "game/ui/widgets/UIAnimation.h"

namespace {

constexpr Vec2 joystickRest{28, 26};
/// Clear of the footer's raised tab and of the joystick.
const Place startButtonPlace = at::Bottom({340, 92}, {0, 184}).Pivoted();

void AddTapHint(Node& parent) {
    Node& node = AddRect(parent, "TapHint").node();
    node.Add<TutorialShowOnceController>();
    auto& hint = node.Add<TapTapController>();
    hint.text = kit::Label(node, "Tap when ready!", TextStyle::Button,
                           {.at = at::Top({300, 40}, {0, 50}).Pivoted(), .color = palette::paleGold});

    constexpr Vec2 fingertip{132, -22};
    hint.fingerFxImg = kit::Icon(node, "tap-ripple", {.at = at::Center({84, 84}, fingertip), .name = "Ripple"});
    const Place finger = at::Center({104, 104}, fingertip + Vec2(12, -46)).Pivoted({0.5f, 0.1f});
    hint.fingerImg = kit::Icon(node, "finger", {.at = finger, .name = "Finger"});
}

}  // namespace

void AddJoystick(GUIManager& ui) {
    Node& area = AddSafeRect(ui.node(), "JoystickArea").node();
    Joystick& joystick = kit::Joystick(area);
    joystick.base->SetPlace(at::BottomLeft(joystick.base->Size(), joystickRest).Pivoted());
    auto& fader = area.Add<JoystickFader>();
    fader.joystick = joystick;
    fader.picture = joystick.base->node().Add<CanvasGroup>();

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
    auto& entrance = start.node().Add<UIAnimation>();
    entrance.Duration = 0.3f;
    entrance.IgnoreTimeScale = true;
    entrance.Animations = {{.type = UIAnimationType::Scale, .start = 0.6f, .end = 1.0f, .EaseType = Ease::OutBack}};
    AddBreathing(start.icon->node());
    ui.startWaveButton = start.node();
    ui.startWaveButton->SetActive(false);

    ui.startWaveButtonTutorial = AddRect(area.node(), "StartWaveTutorial", startButtonPlace).node();
    ui.startWaveButtonTutorial->SetActive(false);
    AddTapHint(*ui.startWaveButtonTutorial);
}

void AddPulse(GUIManager& ui) {
    ui.pulseFx = kit::Icon(ui.node(), "vignette", {.name = "Pulse", .color = colors::white.WithAlpha(0)});
    ui.pulseFx->keepsAspect = false;
}
