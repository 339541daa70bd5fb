#include <map>

#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/controls/Joystick.h"
#include "game/base/InteractZoneController.h"
#include "game/base/OfferPopUp.h"
#include "game/combat/CharInteractor.h"
#include "game/menus/BattleTab.h"
#include "game/menus/OptionsController.h"
#include "support/RunTest.h"

namespace {

/// Escape, in place of a finger.
constexpr std::string_view back = "Escape";

class TwoFingers;

/// Two taps of a player that land in one frame.
struct Taps {
    std::string_view what;
    /// Returns with both buttons on screen.
    void (TwoFingers::*setUp)();
    std::string_view first, second;
    /// Whether the first tap has done its part.
    bool (*hasActed)();
};

class TwoFingers : public RunTest, public testing::WithParamInterface<Taps> {
public:
    void Begin(int wave, int resource = 0) {
        PutProgress(
            {.level = wave, .resource = resource, .expandZones = NewSharedList(std::vector<int>{101, 102, 103})});
        LaunchIntoRun();
        Hero().attacker->SetEnabled(false);
        HeroBar().SetMaxHp(1e9f);
    }

    /// The first break, with the ultimates on.
    void Break() {
        Configure(R"({"UltiConfig": {"enabled": true}})");
        Begin(1);
        Waves().StartWave();
        EndTheWaveAndTakeAnUpgrade();
        ASSERT_TRUE(game.RunUntil(15, [] { return CanPress("StartWaveButton") && CanPress("UltimatesButton"); }));
    }

    /// On the square that hires a follower, whose offer holds the infinite wave.
    void Offer() {
        Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Begin(1, 20000);
        Gui().ClosePopups();
        for (const Ref<InteractZoneController>& zone : Gameplay().interactZones) {
            if (zone->zoneType == InteractZoneType::HireSoldier) Hero().node().SetPosition(zone->node().Position());
        }
        ASSERT_TRUE(game.RunUntil(5, [] { return CanPress("BuyButton"); }));
        ASSERT_TRUE(GameplayManager::isGamePaused());
    }

    /// A wave held by the pause button.
    void Paused() {
        Begin(2);
        Waves().StartWave();
        RunSeconds(1);
        Tap("PauseButton");
        // Once the menu has grown to its size.
        RunSeconds(1);
        ASSERT_TRUE(CanPress("DoneButton"));
    }

    static bool CanPress(std::string_view name) { return TapPointOfButton(name).has_value(); }

    /// A finger lifts, or Escape comes, in the frame of the next `Release`.
    void Press(std::string_view name, int finger) {
        if (name == back) return;
        const std::optional<Vec2> point = TapPointOfButton(name);
        ASSERT_TRUE(point) << name << " cannot be pressed";
        game.Send(PointerEvent{PointerEvent::Kind::Down, finger, point->x, point->y});
        lifts[finger] = *point;
    }
    void Release(std::string_view name, int finger) {
        if (name == back) return game.Send(BackEvent{});
        const Vec2 point = lifts.at(finger);
        game.Send(PointerEvent{PointerEvent::Kind::Up, finger, point.x, point.y});
    }

    void Tap(std::string_view name) {
        const std::optional<Vec2> point = TapPointOfButton(name);
        ASSERT_TRUE(point) << name << " cannot be pressed";
        Fingers(game).Tap(*point);
    }

    /// A screen that the player cannot see the fight through, or the pause's menu, while the fight goes on.
    static bool IsFightRunningUnderAMenu() {
        if (GameplayManager::isGamePaused() || !Waves().isWaveActive) return false;
        const OptionsController* options = FindInScene<OptionsController>();
        return (options && !options->IsClosing()) || Gui().BattleTab_->ultimatesUi ||
               UiSurvey::Locate("ClosePrivacyButton");
    }

    std::map<int, Vec2> lifts;
};

TEST_P(TwoFingers, TheFirstTapActsAndTheSecondCannotLeaveTheFightRunningUnderAMenu) {
    const Taps& taps = GetParam();
    (this->*taps.setUp)();
    Press(taps.first, 1);
    Press(taps.second, 2);
    RunFrames(1);
    Release(taps.first, 1);
    Release(taps.second, 2);
    RunFrames(1);
    RunSeconds(2);
    EXPECT_TRUE(taps.hasActed());
    EXPECT_FALSE(IsFightRunningUnderAMenu());
}

bool HasNoOffer() {
    return !Gameplay().player->interactor->IsAnyPopupActive();
}

const Taps taps[] = {
    // The ultimates come after a fade, which the wave would not wait for.
    {"UltimatesAndStartWave", &TwoFingers::Break, "UltimatesButton", "StartWaveButton",
     [] { return bool(Gui().BattleTab_->ultimatesUi); }},
    // An offer that goes away lets the infinite wave go on as the frame ends, under a pause begun in that frame.
    {"OffersCloseAndPause", &TwoFingers::Offer, "CloseButton", "PauseButton", HasNoOffer},
    {"OffersBuyAndEscape", &TwoFingers::Offer, "BuyButton", back, HasNoOffer},
    {"EscapeAndPause", &TwoFingers::Offer, back, "PauseButton", HasNoOffer},
    // The privacy screen would open as the pause's menu lets the fight go on.
    {"DoneAndPrivacy", &TwoFingers::Paused, "DoneButton", "PrivacyButton",
     [] { return !GameplayManager::isGamePaused(); }},
};
INSTANTIATE_TEST_SUITE_P(InOneFrame, TwoFingers, testing::ValuesIn(taps),
                         [](const auto& info) { return std::string(info.param.what); });

// Not in one frame, but while the ultimates come on: the fade that brings them covers the start of the wave.
TEST_F(TwoFingers, TheStartOfAWaveWaitsForTheUltimatesThatAreComing) {
    Break();
    const Vec2 start = TapPointOfButton("StartWaveButton").value();
    Tap("UltimatesButton");
    ASSERT_FALSE(Gui().BattleTab_->ultimatesUi);
    Fingers(game).Tap(start);
    RunSeconds(1);
    EXPECT_TRUE(Gui().BattleTab_->ultimatesUi);
    EXPECT_FALSE(Waves().isWaveActive);
}

// The fade that takes the ultimates away also covers the joystick and the start of the wave: a thumb put down to walk
// under it walks once it has gone, while a finger put on the start of the wave then does nothing when it lifts.
TEST_F(TwoFingers, AThumbPutDownUnderTheDimmerWalksOnceItHasGoneButAButtonStaysStill) {
    Break();
    const Vec2 thumb = GripPointOf(*Gui().joystick).value();
    const Vec2 start = TapPointOfButton("StartWaveButton").value();
    Tap("UltimatesButton");
    RunSeconds(1);
    Tap("CloseButton");
    game.Send(PointerEvent{PointerEvent::Kind::Down, 2, thumb.x, thumb.y});
    game.Send(PointerEvent{PointerEvent::Kind::Down, 3, start.x, start.y});
    RunFrames(1);
    ASSERT_TRUE(Gui().BattleTab_->dimBg->catchesTaps);

    RunSeconds(0.5);
    const Vec3 before = Hero().node().Position();
    game.Send(PointerEvent{PointerEvent::Kind::Move, 2, thumb.x, thumb.y - 100});
    game.Send(PointerEvent{PointerEvent::Kind::Up, 3, start.x, start.y});
    RunSeconds(0.5);
    EXPECT_TRUE(Gui().joystick->IsHeldByFinger());
    EXPECT_GT(Distance(Hero().node().Position(), before), 1);
    EXPECT_FALSE(Waves().isWaveActive);
}

// A finger put down on the frame of an offer over its square, between its buttons, and drawn off it onto the ground is
// not a walk: the offer stays open, to be read or bought, and the player stays on the square. Once the offer has gone,
// that finger walks as one put down on the ground.
TEST_F(TwoFingers, AFingerDrawnOffAnOffersFrameDoesNotWalkUntilTheOfferHasGone) {
    Offer();
    const Node& description = FindInScene<OfferPopUp>()->description->node();
    const UiSurvey survey = UiSurvey::Take();
    const auto label = std::ranges::find(survey.labels, &description, [](const auto& seen) { return seen.node.Get(); });
    ASSERT_NE(label, survey.labels.end());
    const Vec2 frame = label->rect.Center();
    const Vec2 ground = TapPointOfButton("BuyButton").value() + Vec2(0, 250);
    const Vec3 before = Hero().node().Position();
    game.Send(PointerEvent{PointerEvent::Kind::Down, 2, frame.x, frame.y});
    RunFrames(1);
    for (const float y : {ground.y - 50, ground.y}) game.Send(PointerEvent{PointerEvent::Kind::Move, 2, ground.x, y});
    RunSeconds(0.5);
    EXPECT_FALSE(Gui().joystick->IsHeldByFinger());
    EXPECT_FALSE(HasNoOffer());
    EXPECT_LT(Distance(Hero().node().Position(), before), 0.01f);

    Tap("CloseButton");
    RunSeconds(0.5);
    ASSERT_TRUE(HasNoOffer());
    game.Send(PointerEvent{PointerEvent::Kind::Move, 2, ground.x, ground.y + 50});
    RunSeconds(0.5);
    EXPECT_TRUE(Gui().joystick->IsHeldByFinger());
}

// Both answers of a question tapped in one frame: the first is taken and the popup goes, so the second finds nothing
// to answer. A question asked over another answers only for itself.
TEST_F(TwoFingers, AQuestionTakesOneAnswerAndLeavesTheOneBelowItsOwn) {
    Begin(1);
    std::vector<std::string> answers;
    const auto ask = [&](std::string name) {
        return Gui().ConfirmationPopUp({.onConfirm = [&answers, name] { answers.push_back(name + " yes"); },
                                        .onCancel = [&answers, name] { answers.push_back(name + " no"); }});
    };
    const Ref<Node> below = ask("below");
    const Ref<Node> above = ask("above");
    RunSeconds(0.5);
    Press("ConfirmButton", 1);
    Press("CancelButton", 2);
    RunFrames(1);
    Release("ConfirmButton", 1);
    Release("CancelButton", 2);
    RunFrames(1);
    EXPECT_THAT(answers, testing::ElementsAre("above yes"));
    EXPECT_FALSE(above);
    ASSERT_TRUE(below);

    Tap("CancelButton");
    RunFrames(1);
    EXPECT_THAT(answers, testing::ElementsAre("above yes", "below no"));
    EXPECT_FALSE(below);
}

// Nor in one frame: the pause's menu, on its way out, lets the fight go on and must not open another screen over it.
TEST_F(TwoFingers, TheMenuThatLeavesTakesNoMoreTaps) {
    Paused();
    const Vec2 privacy = TapPointOfButton("PrivacyButton").value();
    Tap("DoneButton");
    Fingers(game).Tap(privacy);
    RunSeconds(1);
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_FALSE(IsFightRunningUnderAMenu());
}

}  // namespace
