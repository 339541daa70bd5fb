/*
 * Runs the game's shared widgets inside a launched menu: the header and its currency counters,
 * price buttons, plain buttons and lists of animation steps. Each test launches first, then
 * changes a balance, taps or lets time pass, and reads back texts, rectangles, colours or counts
 * of calls. Buttons under test are mostly built in code on the overlay canvas and tapped at a
 * fixed point. Waits are part of the checks, since headers, popups and animations need time or a
 * frame to reach the state that is read.
 */
#include "InterfaceTest.h"
#include "content/kit/Kit.h"
#include "engine/audio/Audio.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/HeaderController.h"
#include "game/run/GameplayManager.h"
#include "game/shop/missions/MissionsPanelController.h"
#include "game/shop/offers/WeaponEssencePopUp.h"
#include "game/ui/popups/ConfirmationPopupController.h"
#include "game/ui/popups/GoldPopUp.h"
#include "game/ui/widgets/ButtonController.h"
#include "game/ui/widgets/CurrencyContainer.h"
#include "game/ui/widgets/CurrencySpenderButton.h"
#include "game/ui/widgets/UIAnimation.h"

namespace {

using Widgets = InterfaceTest;

// A gain is counted up on the label over about a second and stops at the limit, so 5000 reads as
// 2000 / 2000.
TEST_F(Widgets, TheHeaderFollowsTheWalletAndCountsExperienceUpToItsLimit) {
    LaunchIntoMenu();
    SetBalance(CurrencyType::Gold, 12345);
    for (const char* text : {"40 / 25", "12345", "0 / 2000"}) EXPECT_TRUE(IsTextVisible(text)) << text;

    Gui().XpGained(5000);
    RunSeconds(1.1);
    EXPECT_TRUE(IsTextVisible("2000 / 2000"));
    Gui().XpGained(500);
    // The refresh right after a gain of 500 has the last word: once a count would have ended, the
    // label reads 0 again, not 500 or the limit.
    Gui().UpdateHeader();
    RunSeconds(1.1);
    EXPECT_EQ(Gui().header->exp->Text(), "0 / 2000");

    Gui().OnChapterStartButtonClick(true, true);
    SetBalance(CurrencyType::ChapterResource, 777);
    EXPECT_TRUE(IsTextVisible("777"));
}

// The menu's header is 195 high and opaque, a run's 155 and clear, whichever it was asked for last; its width stays.
TEST_F(Widgets, TheHeaderShrinksAndClearsInARunAndComesBackInTheMenu) {
    LaunchIntoMenu();
    const HeaderController& header = *Gui().header;
    // Taken before the first change of view, as the width that both views must keep.
    const float width = UiRect::Of(header.node()).Size().x;
    const auto expectView = [&](bool isMenu) {
        EXPECT_FLOAT_EQ(UiRect::Of(header.node()).Size().y, isMenu ? 195 : 155) << isMenu;
        EXPECT_FLOAT_EQ(UiRect::Of(header.node()).Size().x, width) << isMenu;
        EXPECT_FLOAT_EQ(header.background->Alpha(), isMenu ? 1 : 0) << isMenu;
        EXPECT_EQ(header.mainMenuView->IsActive(), isMenu);
        EXPECT_EQ(header.inGameView->IsActive(), !isMenu);
    };
    expectView(true);

    Gui().OnChapterStartButtonClick(true, true);
    RunSeconds(0.6);
    expectView(false);
    // Asking for the view that is already shown must change nothing.
    header.InGame();
    RunSeconds(0.6);
    expectView(false);

    header.MainMenu();
    RunSeconds(0.6);
    expectView(true);
}

// Seven digits, as a balance reads for a long time, stand clear of their currency's icon and within their counter, at
// their own size: in the menu's header and in a run's.
TEST_F(Widgets, ABigBalanceStandsClearOfItsIconInTheHeader) {
    constexpr int balance = 1234567;
    const auto onScreen = [](const Node& node, const Rect& local) { return ScreenMapping::Of(node).ToScreen(local); };
    const auto expectRoom = [&](const std::vector<Ref<CurrencyContainer>>& counters) {
        for (const Ref<CurrencyContainer>& counter : counters) {
            // The test sets no balance for energy, so its text would not be the seven digits.
            if (counter->type == CurrencyType::Energy) continue;
            const std::string name = EnumName(counter->type);
            const Label& amount = *counter->amount;
            // The digits must be written in full. A shortened text would pass the checks of room
            // below without proving them.
            ASSERT_EQ(amount.Text(), std::to_string(balance)) << name;
            // The three rectangles belong to different nodes, so they are compared only after
            // being brought to the screen's pixels.
            const Rect box = onScreen(counter->node(), UiRect::Of(counter->node()).LocalRect());
            const Rect icon = onScreen(counter->icon->node(), UiRect::Of(counter->icon->node()).LocalRect());
            const Rect text = onScreen(amount.node(), amount.TextExtent());
            // The gap grows with the counter: one 60 pixels high needs at least 9 between icon and
            // digits.
            EXPECT_GE(text.min.x - icon.max.x, box.Size().y * 0.15f) << name;
            EXPECT_LE(text.max.x, box.max.x) << name;
            // A label that shrank to fit would also stay in its box, so no more than a tenth of
            // its size may be lost.
            EXPECT_GE(amount.ShownSize(), amount.FontSize() * 0.9f) << name;
        }
    };
    LaunchIntoMenu();
    for (const CurrencyType type : {CurrencyType::Gold, CurrencyType::Premium}) SetBalance(type, balance);
    RunFrames(1);
    expectRoom(Gui().header->currencies);

    Gui().OnChapterStartButtonClick(true, true);
    SetBalance(CurrencyType::ChapterResource, balance);
    RunSeconds(1);
    expectRoom(Gui().header->inGameCurrencies);
}

// A counter's icon stands out over its left end, and keeps a gap to the counter before it in every row of counters:
// the menu's header, a run's, and the missions panel's purse.
TEST_F(Widgets, EveryCounterInARowStandsClearOfTheOneBeforeIt) {
    const auto expectGaps = [](const std::vector<Ref<CurrencyContainer>>& counters, std::string_view row) {
        // An empty or single-counter row would leave the loop below with no pair to compare.
        ASSERT_EQ(counters.size(), 3u) << row;
        const auto onScreen = [](Node& node) { return ScreenMapping::Of(node).ToScreen(UiRect::Of(node).LocalRect()); };
        for (std::size_t i = 1; i < counters.size(); ++i) {
            // The gap runs from the whole of the counter before to this one's icon, which reaches
            // further left than its own box.
            const Rect before = onScreen(counters[i - 1]->node());
            const Rect icon = onScreen(counters[i]->icon->node());
            EXPECT_GE(icon.min.x - before.max.x, before.Size().y * 0.15f) << row << " counter " << i;
        }
    };
    LaunchIntoMenu();
    expectGaps(Gui().header->currencies, "menu");

    TapNode("MissionsButton");
    RunSeconds(1.5);
    const auto* missions = FindInScene<MissionsPanelController>();
    ASSERT_TRUE(missions);
    expectGaps(missions->currencyContainers, "missions");
    TapNode("CloseButton");
    RunSeconds(1);

    Gui().OnChapterStartButtonClick(true, true);
    RunSeconds(1);
    expectGaps(Gui().header->inGameCurrencies, "run");
}

TEST_F(Widgets, APriceButtonFollowsTheBalanceAndExplainsAShortage) {
    LaunchIntoMenu();
    int purchases = 0, explanations = 0;
    // The shortage popup is replaced by an empty one that counts how often it is made.
    Gui().notEnoughGoldPopUpPrefab = Template("Shortage", [&](Node&) { ++explanations; });
    const auto parts = kit::Button(Gui().overlayCanvas->node(), "", {.name = "Buy"});
    parts.button.onClick.Subscribe([&] { ++purchases; });
    auto& price = parts.node().Add<CurrencySpenderButton>();
    // The override lies over the whole button and takes the tap while the price cannot be paid, so
    // one screen point serves both outcomes.
    price.buttonOverridePrefab = Template("Catcher", [](Node& root) {
        UiRect::Of(root).SetPlace(at::Fill());
        root.Add<Button>();
    });
    // The frame lets the button follow the last change before the finger comes. The pair holds
    // running totals, not the result of one tap.
    const auto tap = [&] {
        RunFrames(1);
        fingers.Tap({300, 600});
        return std::pair(purchases, explanations);
    };

    // One coin short of the price, the nearest balance that must still be refused.
    SetBalance(CurrencyType::Gold, 12499);
    price.UpdateButton(CurrencyType::Gold, 12500, "Level up");
    EXPECT_EQ(parts.label.Text(), "<sprite=\"coinimg\" index=0> <color=red>12.500</color>\n<size=23>Level up</size>");
    EXPECT_EQ(tap(), std::pair(0, 1));

    // A balance equal to the price is enough, and the button notices it without another call of
    // UpdateButton.
    SetBalance(CurrencyType::Gold, 12500);
    EXPECT_EQ(tap(), std::pair(1, 1));

    // Maxed outweighs a price that could be paid: with 12500 against 1, the purchases stay at 1
    // and the tap goes to the explanation.
    price.SetMaxed(true);
    price.UpdateButton(CurrencyType::Gold, 1);
    EXPECT_TRUE(parts.label.Text().starts_with("Maxed"));
    EXPECT_EQ(tap(), std::pair(1, 2));

    // Without a currency there is nothing to be short of, so an empty wallet does not block the
    // tap. The caption also replaces the maxed text, though SetMaxed was not called again.
    price.UpdateButton(CurrencyType::None, 0, "Equip");
    SetBalance(CurrencyType::Gold, 0);
    EXPECT_EQ(parts.label.Text(), "Equip");
    EXPECT_EQ(tap(), std::pair(2, 2));
}

// A tap on a price that cannot be paid explains the shortage of that price's own currency; the essence popup asks for
// the whole price.
TEST_F(Widgets, AShortPriceExplainsTheShortageOfItsOwnCurrency) {
    struct Case {
        CurrencyType currency;
        bool opensGold;
        // Zero stands for no essence popup at all.
        int essenceAskedFor;
    };
    constexpr int priceAmount = 10;
    LaunchIntoMenu();
    const auto parts = kit::Button(Gui().overlayCanvas->node(), "", {.name = "Buy"});
    auto& price = parts.node().Add<CurrencySpenderButton>();
    price.buttonOverridePrefab = Template("Catcher", [](Node& root) {
        UiRect::Of(root).SetPlace(at::Fill());
        root.Add<Button>();
    });
    for (const auto& [currency, opensGold, essenceAskedFor] :
         {Case{CurrencyType::Gold, true, 0}, Case{CurrencyType::WeaponEssence, false, priceAmount},
          Case{CurrencyType::Premium, false, 0}}) {
        const std::string name = EnumName(currency);
        // With 4 in hand and a price of 10, the essence popup must ask for 10 and not for the
        // missing 6.
        SetBalance(currency, 4);
        price.UpdateButton(currency, priceAmount);
        RunFrames(1);
        fingers.Tap({300, 600});
        RunFrames(1);
        auto* gold = FindInScene<GoldPopUp>();
        auto* essence = FindInScene<WeaponEssencePopUp>();
        EXPECT_EQ(gold != nullptr, opensGold) << name;
        EXPECT_EQ(essence ? essence->requestedWeaponRankUpgradeCost : 0, essenceAskedFor) << name;
        // Each round must find only the popup it opened itself. The frame after this lets the
        // removal take effect before the next tap.
        for (Behaviour* popup : {static_cast<Behaviour*>(gold), static_cast<Behaviour*>(essence)}) {
            if (popup) Destroy(popup->node());
        }
        RunFrames(1);
    }
}

TEST_F(Widgets, AButtonLockedAsItOpensStaysGrayAndKeepsOnlyItsLastAction) {
    LaunchIntoMenu();
    const auto parts = kit::Button(Gui().overlayCanvas->node(), "Claim");
    auto& controller = parts.node().Add<ButtonController>();
    controller.mainText = parts.label;
    std::string calls;
    controller.SetOnClick([&] { calls += "first"; });
    controller.SetOnClick([&] { calls += "second"; });
    // Locked before a single frame has run, so the button's own start must not bring its usual
    // colour back.
    controller.LockButton();
    // This tap must go unheard: had it counted, the text at the end would be "secondsecond".
    fingers.Tap({300, 600});
    EXPECT_EQ(parts.image.GetSprite(), kit::ButtonSprite(kit::Hue::Gray));

    controller.UnlockButton();
    Tap("Claim");
    EXPECT_EQ(calls, "second");
}

// The second label is optional: a button without one takes its text and its showing as nothing.
TEST_F(Widgets, AButtonWithoutASecondLabelIgnoresItsText) {
    LaunchIntoMenu();
    const auto parts = kit::Button(Gui().overlayCanvas->node(), "Claim");
    auto& controller = parts.node().Add<ButtonController>();
    controller.mainText = parts.label;
    controller.SetSecondaryText("Tomorrow");
    controller.SecondaryTextActive(true);
    controller.SetMainText("Claimed");
    RunFrames(1);
    EXPECT_TRUE(IsTextVisible("Claimed"));
    EXPECT_FALSE(IsTextVisible("Tomorrow"));
}

TEST_F(Widgets, EveryClickSoundsTheButtonAtItsOwnPitch) {
    LaunchIntoMenu();
    std::vector<float> pitches;
    // Pitches are divided by the one set for the sound, so 1 means it was played unchanged.
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) {
        if (sound.name == "Button") pitches.push_back(sound.pitch / Sounds().Find("Button")->pitch);
    });
    const auto answer = [&](std::string_view tap) {
        Gui().ConfirmationPopUp({.type = ConfirmationPopupType::DoubleButton});
        RunSeconds(0.5);
        // A tap beside the popup closes it too, and sounds like an answer.
        tap == "backdrop" ? fingers.Tap({300, 150}) : Tap(tap);
        RunFrames(1);
    };
    answer("Yes");
    answer("No");
    answer("backdrop");

    for (const ButtonAppearances look : {ButtonAppearances::Red, ButtonAppearances::Blue}) {
        const auto parts = kit::Button(Gui().overlayCanvas->node(), "Claim");
        auto& controller = parts.node().Add<ButtonController>();
        controller.defaultAppearance = look;
        // An empty action must not silence the click.
        controller.SetOnClick({});
        RunFrames(1);
        Tap("Claim");
        // The next button bears the same caption, by which Tap finds it, so the first has to be
        // gone.
        Destroy(parts.node());
        RunFrames(1);
    }
    using testing::FloatEq;
    // Three answers and two looks make five clicks. A sound played twice for one of them would
    // make the list too long.
    EXPECT_THAT(pitches, testing::ElementsAre(FloatEq(1), FloatEq(1), FloatEq(1), FloatEq(1), FloatEq(1)));
}

TEST_F(Widgets, AListOfStepsPlaysInOrderAndAnewAtEachShowing) {
    LaunchIntoMenu();
    int completions = 0;
    Node& piece = Show([&](Node& root) {
        UiRect::Of(root);
        auto& animation = root.Add<UIAnimation>();
        animation.Delay = 0.5f;
        animation.Animations = {
            {.type = UIAnimationType::Scale, .start = 2.0f, .end = 4.0f, .EaseType = Ease::Linear, .LoopDelay = 0.5f},
            {.type = UIAnimationType::Position, .start = Vec2(10, 0), .end = Vec2(110, 0), .EaseType = Ease::Linear}};
        animation.OnComplete.Subscribe([&] { ++completions; });
    });
    const auto expectAfter = [&](double seconds, float scale, float x, int completed) {
        RunSeconds(seconds);
        EXPECT_NEAR(piece.LocalScale().x, scale, 0.05f);
        EXPECT_NEAR(piece.Get<UiRect>().AnchoredPosition().x, x, 2.5f);
        EXPECT_EQ(completions, completed);
    };
    // Half a second of delay and half of the one-second scaling have passed: 2 to 4 stands at 3,
    // and the move has not begun.
    expectAfter(1, 3, 10, 0);
    // While hidden the piece keeps its values and the list makes no progress.
    piece.SetActive(false);
    expectAfter(1, 3, 10, 0);
    piece.SetActive(true);
    // The list starts over with its delay, so the scale is back at 2 instead of going on from 3.
    expectAfter(0.25, 2, 10, 0);
    // At 1.75 seconds the scaling, which ended at 1.5, is in its closing pause of 0.5. OnComplete
    // has fired once, though the move is still to come.
    expectAfter(1.5, 4, 10, 1);
    // At 2.5 seconds the move that began at 2 is half done: 10 to 110 stands at 60.
    expectAfter(0.75, 4, 60, 1);
}

TEST_F(Widgets, AnUnscaledListPlaysThroughAPauseButItsEndWaitsForTime) {
    LaunchIntoMenu();
    int completions = 0;
    Node& piece = Show([&](Node& root) {
        UiRect::Of(root);
        root.Add<Image>();
        root.Add<CanvasGroup>();
        auto& animation = root.Add<UIAnimation>();
        animation.Delay = 0.5f;
        animation.IgnoreTimeScale = true;
        animation.Animations = {{.type = UIAnimationType::Fade, .start = 0.0f, .end = 1.0f, .EaseType = Ease::Linear}};
        animation.OnComplete.Subscribe([&] { ++completions; });
    });
    RunSeconds(0.25);
    EXPECT_GT(piece.Get<Image>().Alpha(), 0.2f) << "only the last fade waits its turn";
    EXPECT_NEAR(piece.Get<CanvasGroup>().Alpha(), 0.0f, 0.05f) << "the sequence waits for its delay";
    GameplayManager::PauseGame(true);
    RunSeconds(1);
    // The pause did not hold the fade: 1.25 seconds after the start, less 0.5 of delay, it is
    // three quarters through.
    EXPECT_NEAR(piece.Get<CanvasGroup>().Alpha(), 0.75f, 0.05f);
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
    GameplayManager::PauseGame(false);
    // Completion counts game time. The 0.25 seconds before the pause and these 1.3 make 1.55, just
    // past the 1.5 of delay and fade.
    RunSeconds(1.3);
    EXPECT_EQ(completions, 1);
}

}  // namespace
