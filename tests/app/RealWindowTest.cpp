#include <csignal>

#include "app/DesktopGame.h"
#include "app/Shell.h"
#include "app/TouchScreen.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

/// An X server of our own, which `DISPLAY` names while this lives. It does not start afresh, refusing a while, each
/// time its last client has gone: a game that is opened again must find it.
class VirtualDisplay {
public:
    VirtualDisplay()
        : server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset", "r")) {
        processId = ReadNumber();
        setenv("DISPLAY", fmt::format(":{}", ReadNumber()).c_str(), true);
        unsetenv("SDL_VIDEODRIVER");
    }
    ~VirtualDisplay() {
        kill(processId, SIGTERM);
        pclose(server);
    }

private:
    int ReadNumber() {
        char line[32] = {};
        if (!std::fgets(line, sizeof line, server)) throw std::runtime_error("Xvfb did not start");
        return std::stoi(line);
    }

    FILE* server;
    int processId = 0;
};

class RealWindow : public testing::Test {
protected:
    /// $W stands for the game's window.
    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(RunInShell("W=$(xdotool search --name '^Islehold$'); xdotool " + commands).status, 0) << commands;
    }

    bool PlayUntil(const std::function<bool()>& condition) {
        constexpr int patience = 1200;
        for (int turn = 0; turn < patience && !condition(); ++turn) game->Turn();
        return condition();
    }

    /// Closes the game and starts it again on the same save.
    void Reopen() {
        game.reset();
        game.emplace(App::Settings{.dataFolder = folder.Path()});
        ASSERT_TRUE(PlayUntil([] { return Time::FrameCount() > 2; }));
    }

    /// Where the window's inside is on the display, and its size: "x,y wxh".
    static std::string Geometry() {
        const std::string script =
            "W=$(xdotool search --name '^Islehold$'); eval $(xdotool getwindowgeometry --shell $W);"
            " echo $X,$Y ${WIDTH}x$HEIGHT";
        return RunInShell(script).output;
    }

    VirtualDisplay display;
    files::TemporaryFolder folder;
    std::optional<DesktopGame> game{App::Settings{.dataFolder = folder.Path()}};
};

TEST_F(RealWindow, IsLetterboxedAndTakesAClickADragAndKeys) {
    TouchScreen screen;
    Xdotool("windowmove $W 0 0 windowsize $W 500 400 windowfocus $W");
    ASSERT_TRUE(PlayUntil([] { return Service<Screen>().size == Vec2(228, 400); }));

    // The picture, 1.75 times as high as wide, begins at x = 136.
    Xdotool("mousemove 200 50 click 1");
    EXPECT_TRUE(PlayUntil([&] { return screen.clicks == 1; }));

    Xdotool("mousemove 250 300 mousedown 1 mousemove 280 300 mousemove 420 300");
    EXPECT_TRUE(PlayUntil([&] { return screen.joystick->Axes().x > 0.99f; }));
    Xdotool("mouseup 1");
    EXPECT_TRUE(PlayUntil([&] { return !screen.joystick->IsHeld(); }));

    Xdotool("keydown w");
    EXPECT_TRUE(PlayUntil([&] { return screen.joystick->Axes().y == 1; }));
    Xdotool("keyup w");
    EXPECT_TRUE(PlayUntil([&] { return !screen.joystick->IsHeld(); }));
}

TEST_F(RealWindow, ScrollsWithTheWheelOnlyWhileItHasTheFocus) {
    TouchScreen screen;
    Xdotool("windowmove $W 0 0 windowsize $W 500 400 windowfocus $W");
    ASSERT_TRUE(PlayUntil([] { return Service<Screen>().size == Vec2(228, 400); }));
    ASSERT_EQ(screen.list->VerticalPosition(), 1);

    // Turned, without a window manager, where the pointer is: over the list while the display's root has the focus.
    Xdotool("windowfocus $(xwininfo -root | awk '/Window id/ {print $4}') mousemove 300 180 click 5 click 5");
    for (int turn = 0; turn < 4; ++turn) game->Turn();
    Xdotool("windowfocus $W");
    const std::int64_t frameBack = Time::FrameCount();
    ASSERT_TRUE(PlayUntil([&] { return Time::FrameCount() > frameBack + 10; }));
    EXPECT_EQ(screen.list->VerticalPosition(), 1);

    Xdotool("click 5");
    EXPECT_TRUE(PlayUntil([&] { return screen.list->VerticalPosition() < 1; }));
}

TEST_F(RealWindow, StandsStillWhileHiddenOrBehindAnotherWindowAndClosesOnRequest) {
    ASSERT_TRUE(PlayUntil([] { return Time::FrameCount() > 2; }));
    const auto hasStopped = [this] {
        const std::int64_t frame = Time::FrameCount();
        game->Turn();
        return Time::FrameCount() == frame;
    };
    // What a window manager does: a window that comes back gets the focus. Without one, the display's root window
    // takes it as another program's window would.
    const std::pair<std::string, std::string> awayAndBack[] = {
        {"windowunmap --sync $W", "windowmap --sync $W windowfocus $W"},
        {"windowfocus $(xwininfo -root | awk '/Window id/ {print $4}')", "windowfocus $W"},
    };
    for (const auto& [away, back] : awayAndBack) {
        Xdotool(away);
        EXPECT_TRUE(PlayUntil(hasStopped)) << away;
        Xdotool(back);
        EXPECT_TRUE(PlayUntil([&] { return !hasStopped(); })) << back;
    }

    std::raise(SIGTERM);
    EXPECT_TRUE(PlayUntil([this] { return !game->IsOpen(); }));
}

TEST_F(RealWindow, ShowsTheGamesIcon) {
    const std::string icon = RunInShell("xprop -id $(xdotool search --name '^Islehold$') _NET_WM_ICON").output;
    EXPECT_THAT(icon.substr(0, 60), testing::HasSubstr("Icon (128 x 128)"));
}

TEST_F(RealWindow, OpensWhereItWasClosedIfThatIsStillOnTheDisplay) {
    // The first time, as high as the display allows and in its middle.
    EXPECT_EQ(Geometry(), "265,30 270x540\n");
    Xdotool("windowmove --sync $W 20 30 windowsize --sync $W 300 560");
    ASSERT_TRUE(PlayUntil([] { return Service<Screen>().size == Vec2(300, 560); }));
    Reopen();
    EXPECT_EQ(Geometry(), "20,30 300x560\n");

    const auto placeFile = folder.Path() / DesktopGame::windowPlaceFile;
    for (const char* place : {"900 30 300 560 0", "20 30 300 560", "20 30 0 560 0"}) {
        game.reset();
        ASSERT_TRUE(files::Write(placeFile, place));
        Reopen();
        EXPECT_EQ(Geometry(), "265,30 270x540\n") << place;
    }
    // A display that has shrunk keeps the window whole.
    game.reset();
    ASSERT_TRUE(files::Write(placeFile, "20 30 300 900 0"));
    Reopen();
    EXPECT_EQ(Geometry(), "20,30 300x600\n");
}
