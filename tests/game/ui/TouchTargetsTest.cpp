/*
 * Opens the menu, the shop, their popups and a paused run, and on each screen probes how far from
 * a button's centre a finger may land. A survey lists the buttons in view, then hit tests at four
 * corner points about each centre tell which button would take the press. The probes send no taps,
 * so a screen stays as it is while it is measured. Screens are reached one from another by real
 * taps, so the order of the steps in a test matters.
 */
#include "InterfaceTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/controls/Button.h"

namespace {

/// A phone 390 points wide and 844 high, at one pixel for each canvas unit.
constexpr Vec2 phone{600, 1298};

class TouchTargets : public InterfaceTest {
protected:
    void SetUp() override {
        game.settings.screenSize = phone;
        Put("FeatureProgress", std::string(R"({"navigationTabs":[{},{},{},{"unlocked":true}]})"));
    }

    /// The button that a finger there would press, in the survey's pixels.
    static const Node* PressedAt(Vec2 point) {
        // The hit test counts y from the opposite edge to the survey: a point at y 100 is asked
        // for as 1298 - 100 = 1198.
        const UiHit hit = Service<Ui>().HitTest({point.x, phone.y - point.y});
        const Control* control = hit.widget ? Control::Holding(&hit.widget->node()) : nullptr;
        return control ? &control->node() : nullptr;
    }

    /// A fingertip anywhere about a button's centre presses it, unless it lands on a neighbour's picture.
    static void ExpectRoomForFingertips(std::string_view screen) {
        std::vector<UiSurvey::SeenButton> buttons;
        for (const UiSurvey::SeenButton& button : UiSurvey::TakeButtonsOnly().buttons) {
            // A button whose own centre is pressed by something else, as under an open popup, is
            // left out here.
            if (button.isInteractable && PressedAt(button.rect.Center()) == button.node.Get())
                buttons.push_back(button);
        }
        // With no buttons the loops below would pass without checking a thing.
        ASSERT_FALSE(buttons.empty()) << screen;
        const Rect onScreen{Vec2(0), phone};
        const float reach = Button::fingerSide / 2 - 1;
        for (const UiSurvey::SeenButton& button : buttons) {
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec2 point = button.rect.Center() + corner * reach;
                if (!onScreen.Contains(point)) continue;
                const Node* expected = button.node.Get();
                for (const UiSurvey::SeenButton& other : buttons) {
                    // A neighbour that also covers this button's centre, such as a large one
                    // beneath it, has no claim on the corner.
                    if (other.rect.Contains(point) && !other.rect.Contains(button.rect.Center())) {
                        expected = other.node.Get();
                    }
                }
                EXPECT_EQ(PressedAt(point), expected) << screen << ": " << button.node->name << " from its centre by "
                                                      << corner.x * reach << ", " << corner.y * reach;
            }
        }
    }

    void Open(std::string_view button) {
        TapNode(button);
        RunSeconds(0.8);
    }
};

TEST_F(TouchTargets, TheMenuTheShopAndTheirPopupsLeaveRoomForAFingertip) {
    LaunchIntoMenu();
    ExpectRoomForFingertips("battle tab");
    Open("EnergyCounter");
    ExpectRoomForFingertips("energy");
    Open("CloseButton");
    Open("SettingsButton");
    ExpectRoomForFingertips("options");
    Open("DoneButton");

    Open("ShopTabButton");
    ExpectRoomForFingertips("shop");
    Open("ChestPackContents");
    ExpectRoomForFingertips("chest contents");
    Open("CloseButton");
    Gui().ConfirmationPopUp({});
    RunSeconds(0.5);
    ExpectRoomForFingertips("question");
}

TEST_F(TouchTargets, APausedRunAndTheQuestionBeforeLeavingItLeaveRoomForAFingertip) {
    LaunchIntoRun();
    Open("PauseButton");
    ExpectRoomForFingertips("pause");
    Open("ExitButton");
    ExpectRoomForFingertips("exit");
}

}  // namespace
