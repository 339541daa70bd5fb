/*
 * Builds the revive screen: a countdown with a beating heart, a header and two buttons.
 * BuildReviveScreen adds the ReviveController, AddCountdown and AddButton create the parts, and
 * the controller receives references to them. Last of all it gets the list of nodes to hide at the
 * start, which can be filled only once they exist.
 */
#include "content/kit/Kit.h"
#include "content/ui/ResultScreens.h"
#include "content/ui/RewardLight.h"
#include "engine/tween/LoopingTween.h"
#include "game/ui/results/ReviveController.h"

namespace {

void AddCountdown(ReviveController& screen) {
    const Place place = at::Center({300, 300}, {0, 40});
    auto& group = kit::Group(screen, "Countdown", place);
    AddSunburst(group, palette::danger.WithAlpha(0.5f), 720);
    // A radius of 150 is half of the group's 300, which turns the box into a circle. Change both
    // together.
    kit::Box(group, palette::navy, {.name = "Disc", .radius = 150});
    screen.countdownRingFill = kit::Ring(group, {.at = at::Fill(), .thickness = 24});

    Image& heart = kit::Icon(group, "revive-heart", {.at = at::Center({196, 196}, {0, -10}), .name = "Heart"});
    heart.node().Add<LoopingTween>([](Node& node) {
        // One way takes 0.5 seconds and the yoyo plays it back, so a full beat lasts one second.
        return tween::Scale(node, 1.07f, 0.5f).Eased(Ease::InOutSine).Loops(tween::endless, Loop::Yoyo);
    });
    // This refers to the whole group, so hiding it hides the rays, disc, ring, heart and number
    // together.
    screen.countdownRingBg = group;
    screen.countdownText = kit::Label(group, "", TextStyle::Title, {.at = at::Center({200, 130}), .size = 92});
}

Button& AddButton(ReviveController& screen, std::string_view text, const kit::ButtonOptions& options) {
    Button& button = kit::Button(screen, text, options).button;
    // The group lets a button fade as one, with its label and icon.
    button.node().Add<CanvasGroup>();
    return button;
}

}  // namespace

void BuildReviveScreen(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& screen = root.Add<ReviveController>();
    screen.bg = kit::Backdrop(root).image;
    screen.bg->SetColor(Color::Hex(0x2A0A3C));
    AddCountdown(screen);

    screen.headerBg = kit::Group(root, "Header", at::Center({552, 104}, {0, 360}));
    kit::Ribbon(*screen.headerBg, "Knocked Out!");
    screen.headerTextLine = kit::Label(root, "Get back up and keep fighting!", TextStyle::Heading,
                                       {.at = at::MiddleStrip(50, 256, 30), .size = 32, .color = palette::paleGold});

    screen.buttonRevive =
        AddButton(screen, "Revive", {.at = at::Center({340, 112}, {0, -220}), .name = "ReviveButton", .icon = "video"});
    screen.buttonRevive->Bind(screen, &ReviveController::ReviveButtonOnClick);
    screen.buttonClose = AddButton(
        screen, "No Thanks", {.at = at::Center({240, 72}, {0, -336}), .name = "GiveUpButton", .hue = kit::Hue::Gray});
    screen.buttonClose->Bind(screen, &ReviveController::CloseButtonOnClick);

    // The countdown's text is listed besides the group that contains it, so it can be revealed
    // separately. The backdrop is not in the list.
    screen.disableAndHideAtStart = {screen.headerBg->node(),        screen.headerTextLine->node(),
                                    screen.countdownRingBg->node(), screen.countdownText->node(),
                                    screen.buttonRevive->node(),    screen.buttonClose->node()};
}
