/*
 * Drives the cheats in two ways, by the driver's "cheat" command and by tapping the debugger's own
 * page, and checks their effect on balances, chapters and the state of the game. Cheat sends a
 * command, expects it to be accepted and returns the value shown afterwards, so a refused amount
 * appears as the unchanged old value. The two tests that work through a table keep one game
 * running, so their entries depend on the order. CoveredByTheDebugger surveys the screen for
 * whatever lies under the debugger's button.
 */
#include "MenuTest.h"
#include "drive/Driver.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/WorldCanvas.h"

namespace {

class CheatPage : public MenuTest {
protected:
    /// The value that the page then shows.
    std::string Cheat(const std::string& words) {
        const Json answer = driver.Run("cheat " + words);
        EXPECT_EQ(answer["ok"], true) << answer;
        // A cheat that reports no value gives an empty text.
        return answer.value("value", "");
    }

    Driver driver{game};
};

TEST_F(CheatPage, SetsExactValuesAndRefusesWhatIsNoneOrOutOfRange) {
    // A chapter beyond the last stands for the last, which all the chapters before it are opened for.
    LaunchIntoMenu();
    // The steps build on each other: gold stays at 500 through the three refusals after it, and
    // level 63 survives both 64 and 0. Quotes hold a name of two words together.
    const std::pair<const char*, const char*> steps[] = {
        {"Set Gold 1200", "1200"}, {"Set Gold 500", "500"}, {"Set Gold -1", "500"},   {"Set Gold 1.5", "500"},
        {"Set Gold", "500"},       {"Set Premium 7", "7"},  {"'Set Essence' 8", "8"}, {"Set Resource 9", "9"},
        {"Set Level 63", "63"},    {"Set Level 64", "63"},  {"Set Level 0", "63"},    {"Set Chapter 0", "1"},
        {"Set Chapter 16", "15"}};
    for (const auto& [words, shown] : steps) EXPECT_EQ(Cheat(words), shown) << words;
    EXPECT_EQ(Balance(CurrencyType::WeaponEssence), 8);
    EXPECT_EQ(LevelManager::GetMaxPlayableChapter(), LevelManager::numChapters);

    // Back in the menu there is no wave, chapter or hero to act on. The cheats are still accepted
    // but must change nothing.
    Gameplay().EndSession();
    for (const char* button : {"Clear Wave", "Finish Chapter", "Kill Player"}) Cheat(button);
    EXPECT_EQ(Gameplay().gameState, GameState::MainMenu);
    // Run directly, because Cheat would report the refusal of an unknown name as a failure.
    EXPECT_EQ(driver.Run("cheat Win Everything")["ok"], false);
}

TEST_F(CheatPage, SetChapterLeavesAnyRunForAMenuThatCanStartTheChapter) {
    // With the chapters unlocked afterwards: the fifth's win has unlocked the sixth by the time the cheat is used.
    const std::pair<int, std::function<void()>> situations[] = {
        {5, [&] { Press("PauseButton"); }},
        {5,
         [&] {
             Press("StartWaveButton");
             Cheat("Clear Wave");
             EXPECT_TRUE(game.RunUntil(5, [] { return Gameplay().upgradeUi->isActive; }));
         }},
        {5,
         [&] {
             Cheat("Kill Player");
             RunSeconds(3);
             EXPECT_EQ(Gui().guiActiveState, UIState::Revive);
         }},
        {6, [&] {
             Cheat("Finish Chapter");
             RunSeconds(2.1);
             EXPECT_EQ(Gameplay().gameState, GameState::WinStage);
         }}};
    LaunchIntoRun();
    for (const auto& situation : situations) {
        const auto& [unlocked, arrange] = situation;
        arrange();
        // Shows 5 even when chapter 6 is open: the cheat chooses the chapter and does not take
        // back what has been won.
        EXPECT_EQ(Cheat("Set Chapter 5"), "5");
        SeeAnnouncements();
        RunSeconds(5);
        EXPECT_EQ(LevelManager::GetMaxPlayableChapter(), unlocked);
        EXPECT_TRUE(IsTextVisible("Leafall"));
        // The first situation cheats from a paused run, and the pause must not follow it into the
        // menu.
        EXPECT_FALSE(GameplayManager::isGamePaused());
        // Fatal, since the next situation needs the run that is started from this menu. The
        // pointer difference prints which situation it was.
        ASSERT_TRUE(TapPointOfButton("BattleButton")) << &situation - situations;
        Gui().OnChapterStartButtonClick(true, true);
        RunSeconds(1);
    }
}

TEST_F(CheatPage, TheDebuggerIsOnlyThereWhenAskedFor) {
    LaunchIntoMenu();
    EXPECT_FALSE(TapPointOfButton("DebuggerButton"));

    // The setting is changed while the game is closed, so that the next launch is made with it.
    game.Quit();
    game.settings.isDebuggerEnabled = true;
    LaunchIntoMenu();
    Press("DebuggerButton");
    TapNode("GoldField");
    game.Send(TextEvent{.text = "4321"});
    Tap("Set Gold");
    EXPECT_EQ(Balance(CurrencyType::Gold), 4321);
}

TEST_F(CheatPage, EscapeEndsTheTypingBeforeItClosesTheDebugger) {
    game.settings.isDebuggerEnabled = true;
    LaunchIntoMenu();
    Press("DebuggerButton");
    TapNode("GoldField");
    game.Send(TextEvent{.text = "4321"});
    fingers.PressBack();
    // The field has lost the typing by now, so this digit must go nowhere. Were it still taken,
    // the gold would become 43219.
    game.Send(TextEvent{.text = "9"});
    RunSeconds(0.5);
    Tap("Set Gold");
    EXPECT_EQ(Balance(CurrencyType::Gold), 4321);

    // With no typing left to end, the same key now closes the page.
    fingers.PressBack();
    RunSeconds(1);
    EXPECT_FALSE(IsTextVisible("Set Gold"));
    EXPECT_FALSE(Service<Ui>().IsTyping());
}

/// The screens' own texts and buttons that lie under the debugger's button; grounds that fill most of the screen and
/// what stands in the world are not counted.
std::vector<std::string> CoveredByTheDebugger() {
    const std::optional<Rect> own = UiSurvey::Locate("DebuggerButton");
    // A missing button must not pass for one that covers nothing, so the list gets an entry that
    // fails the comparison and says why.
    if (!own) return {"no debugger"};
    const Vec2 screen = Service<Screen>().size;
    const auto isCovered = [&](const Ref<Node>& node, const Rect& rect) {
        // Both sides must exceed half the screen: on 600 by 1200 that is wider than 300 and taller
        // than 600. A full-width but low bar still counts as covered.
        const bool isGround = rect.Size().x > screen.x / 2 && rect.Size().y > screen.y / 2;
        return node->name != "DebuggerButton" && !node->FindInParents<WorldCanvas>() && !isGround &&
               !rect.Intersection(*own).IsEmpty();
    };
    std::vector<std::string> covered;
    const UiSurvey survey = UiSurvey::Take();
    for (const UiSurvey::SeenLabel& label : survey.labels) {
        if (isCovered(label.node, label.rect)) covered.push_back(label.text);
    }
    for (const UiSurvey::SeenButton& button : survey.buttons) {
        if (isCovered(button.node, button.rect)) covered.push_back(button.node->name);
    }
    return covered;
}

TEST_F(CheatPage, TheDebuggersButtonCoversNothingOfTheMenusOrARun) {
    // Waits for a text that marks the screen as reached, then a second more for it to settle.
    const auto until = [&](std::string_view text) {
        EXPECT_TRUE(game.RunUntil(15, [&] { return IsTextVisible(text); })) << text;
        RunSeconds(1);
    };
    // One walk through the game, in which an entry starts from the screen that the one before it
    // left open. Moving or removing an entry breaks those after it.
    const std::pair<std::string_view, std::function<void()>> screens[] = {
        {"battle tab", [] {}},
        {"shop tab", [&] { Press("ShopTabButton"); }},
        {"weapons tab", [&] { Press("WeaponsTabButton"); }},
        {"map",
         [&] {
             Press("BattleTabButton");
             Press("MapButton");
         }},
        {"options",
         [&] {
             Press("CloseButton");
             Press("SettingsButton");
         }},
        {"run",
         [&] {
             Press("DoneButton");
             Gui().OnChapterStartButtonClick(true, true);
             until("START WAVE");
         }},
        {"wave",
         [&] {
             Press("StartWaveButton");
             RunSeconds(10);
         }},
        {"upgrade choice",
         [&] {
             Cheat("Clear Wave");
             EXPECT_TRUE(game.RunUntil(5, [] { return Gameplay().upgradeUi->isActive; }));
             RunSeconds(1);
         }},
        {"ball board",
         [&] {
             // Takes an upgrade to close the choice before the chapter is finished.
             Gameplay().upgradeUi->upgradeCarrier->FindInChildren<Button>()->Click();
             Cheat("Finish Chapter");
             until("Free Drop");
         }},
        {"result", [&] {
             Press("DropButton");
             until("Continue");
             Press("LeaveBoardButton");
             until("Chapter Completed");
             RunSeconds(4);
         }}};
    game.settings.isDebuggerEnabled = true;
    LaunchIntoMenu();
    for (const auto& [name, arrange] : screens) {
        arrange();
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the names of what is covered.
        EXPECT_EQ(CoveredByTheDebugger(), std::vector<std::string>{}) << name;
    }
}

}  // namespace
