/*
 * Feeds text commands to a `Driver` and checks its JSON answers and what they did to the game.
 * `Do` expects a command to succeed, `Refusal` returns the reason why one failed, and a failure
 * stays on record in the driver after later successes. The last test pipes scripts into the
 * `islehold-drive` program instead.
 */
#include "app/Shell.h"
#include "app/TouchScreen.h"
#include "drive/Driver.h"
#include "engine/ui/graphics/Image.h"
#include "support/GameTest.h"

using testing::HasSubstr;

class Driving : public GameTest {
protected:
    Json Do(std::string_view line) {
        Json answer = driver.Run(line);
        EXPECT_EQ(answer["ok"], true) << answer;
        return answer;
    }
    std::string Refusal(std::string_view line) { return driver.Run(line).value("error", ""); }

    Driver driver{game};
};

TEST_F(Driving, PutAndGetWorkBeforeTheLaunchAndAcrossARestart) {
    // Pieces in single quotes, in double quotes and after a backslash join into one word, as in a
    // shell: `{"a": 1} and "b" c`.
    Do(R"(put text string '{"a": 1}'" and \"b\""\ c)");
    Do("put ratio float 0.1");
    EXPECT_EQ(Do("get absent")["value"], nullptr);
    EXPECT_FALSE(game.IsRunning());

    Do("wait 2");
    Do("put count int -5");
    Do("restart");
    EXPECT_EQ(Do("get text")["value"], R"({"a": 1} and "b" c)");
    // Compared as text, since 0.1 widened from a float would print as 0.10000000149011612.
    EXPECT_EQ(Do("get ratio")["value"].dump(), "0.1");
    EXPECT_EQ(Do("get count")["value"], -5);
    EXPECT_EQ(Service<Publisher>().LaunchCount(), 2);
    EXPECT_FALSE(driver.HasFailed());
}

TEST_F(Driving, ExpectSavedLooksIntoASavedRecord) {
    Do(R"(put record string '{"gold": 5, "items": [{"uid": 150}]}')");
    Do("put count int -5");
    Do("expect-saved record /items/0/uid 150");
    Do("expect-saved count '' -5");
    EXPECT_FALSE(game.IsRunning());
    // In turn: a wrong value, a missing member, a path without its leading slash, an expected
    // value that is not JSON, and a missing key.
    for (const char* line :
         {"expect-saved record /gold 6", "expect-saved record /silver 5", "expect-saved record gold 5",
          "expect-saved record /gold five", "expect-saved absent '' 1"}) {
        EXPECT_NE(Refusal(line), "") << line;
    }
}

TEST_F(Driving, ABadCommandFailsWithAReasonAndTheNextStillRuns) {
    for (const char* line : {"fly", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "expect 'open",
                             "put a int 1.5", "put a int 2147483648", "put a long 1", "tap Nothing", "tap @Nothing",
                             "stick left", "until 0.5 Nothing", "expect Nothing", "shot /no/such/folder/shot.png"}) {
        EXPECT_NE(Refusal(line), "") << line;
    }
    // The refused `put` commands, one of them a single step above the largest int, have stored
    // nothing.
    EXPECT_FALSE(game.Get("a"));
    Do("expect-no Nothing");
    EXPECT_TRUE(driver.HasFailed());
}

TEST_F(Driving, ANoteHoldsWhatARestartMustKeep) {
    EXPECT_THAT(Refusal("expect-noted"), HasSubstr("nothing"));
    Do("cheat Set Gold 500");
    Do("note");
    Do("restart");
    Do("expect-noted");
    Do("cheat Set Gold 400");
    EXPECT_THAT(Refusal("expect-noted"), HasSubstr(R"("Gold":500)"));
}

TEST_F(Driving, TapsGoThroughTheHitTestAtAnyScreenSize) {
    game.settings.screenSize = {300, 640};
    Launch();
    TouchScreen screen;
    // The layout is halved at this width: the button of 200 x 100, 50 in and 100 down, becomes 100
    // x 50 at (25, 50), counted from the top left.
    EXPECT_EQ(
        Do("screen")["buttons"].back(),
        Json::parse(
            R"({"name": "CountButton", "text": "Count up", "rect": [25, 50, 100, 50], "touch": [25, 50, 100, 50],)"
            R"( "enabled": true})"));
    Do("tap 'Count up'");
    Do("tap @CountButton");
    Do("tap 30 55");
    // Misses, as the button begins at x = 25. The drag after it begins on the button but ends
    // elsewhere, so neither counts and the three taps before give 3.
    Do("tap 20 55");
    Do("drag 30 55 200 400");
    Do("expect Count is 3");

    screen.button->SetInteractable(false);
    EXPECT_THAT(Refusal("tap Count"), HasSubstr("disabled"));
    screen.button->SetInteractable(true);
    AddRect(screen.root, "Cover").node().Add<Image>();
    EXPECT_THAT(Refusal("tap @CountButton"), HasSubstr("covered"));
    EXPECT_THAT(Refusal("stick 1 0"), HasSubstr("covered"));
    EXPECT_EQ(screen.clicks, 3);
    // The cover takes touches but does not hide text from `expect`.
    Do("expect 'Count is 3'");

    // A curtain hides the labels behind it until it is mostly faded.
    Image& curtain = AddRect(screen.root, "Curtain").node().Add<Image>(Sprite(), colors::black);
    curtain.isCurtain = true;
    EXPECT_THAT(Refusal("expect 'Count is 3'"), HasSubstr("not on screen"));
    curtain.SetAlpha(0.4f);
    Do("expect 'Count is 3'");
}

TEST_F(Driving, TheStickStaysHeldWhileTheOtherHandTaps) {
    game.settings.screenSize = {1080, 2160};
    // In the menu, the game's own joystick is away.
    Put("is_first_game", 1);
    Launch();
    TouchScreen screen;
    // Shortened to length 1: (3, 4) / 5 = (0.6, 0.8). A shorter push, such as the -0.5 below, is
    // kept as it is.
    Do("stick 3 4");
    Do("tap Count");
    EXPECT_THAT(screen.joystick->Axes(), IsNear(Vec2(0.6f, 0.8f)));
    EXPECT_EQ(screen.clicks, 1);

    Do("stick -0.5 0");
    EXPECT_THAT(screen.joystick->Axes(), IsNear(Vec2(-0.5f, 0)));
    // Let go behind the driver's back, so the next `stick` has to take hold again.
    screen.joystick->Release();
    Do("stick 0 -1");
    EXPECT_THAT(screen.joystick->Axes(), IsNear(Vec2(0, -1)));
    Do("stick off");
    EXPECT_FALSE(screen.joystick->IsHeld());
}

TEST_F(Driving, TheMonkeyFindsButtonsAndALoggedErrorFailsTheRun) {
    Launch();
    TouchScreen screen;
    screen.button->onClick.Subscribe([] { throw std::runtime_error("broken button"); });
    Do("monkey 10");
    EXPECT_GT(screen.clicks, 0);
    EXPECT_EQ(Do("stats")["errors"], TakeLoggedErrors().size());
    EXPECT_TRUE(driver.HasFailed());
}

TEST(DriveProgram, AnswersEachCommandOnOneLineAndTellsByItsStatus) {
    // Four lines give two answers: the comment and the blank line are skipped, and the last line
    // runs without a newline at its end.
    const ShellResult good = RunInShell(R"(printf '# a comment\n\nget key\nwait 1' | ./islehold-drive)");
    EXPECT_EQ(good.output, "{\"ok\":true,\"value\":null}\n{\"ok\":true}\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(RunInShell(R"(printf 'expect Nothing\nwait 1' | ./islehold-drive)").status, 1);

    for (const std::string option : {"--size 600", "--now yesterday", "--seed x", "absent.script"}) {
        const ShellResult refused = RunInShell("./islehold-drive " + option + " 2>&1 </dev/null");
        EXPECT_NE(refused.status, 0);
        EXPECT_THAT(refused.output, testing::MatchesRegex("islehold-drive: [^\n]+\n"));
    }
}
