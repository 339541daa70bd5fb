/*
 * Checks dragging, in a scroll view full of buttons and on a joystick that shares the screen with
 * buttons. Points are canvas units from the middle of the screen, with y upwards; the fixtures
 * turn them into pointer events and the tests read back the scrolled distance, the joystick's axes
 * and the names of clicked buttons. In both halves the question is who gets the finger: a press
 * may become a click, a scroll or a steer, and what one control takes must not act on another as
 * well.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/canvas/ClipRect.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/layout/StackLayout.h"

namespace {

/// A view 400 high over rows of 100.
class UiScrolling : public UiTest {
protected:
    UiScrolling() {
        // The content grows with its rows, so the distance that can be scrolled is their summed
        // height less the view's 400.
        view.node().Add<ClipRect>();
        view.content = content;
        content.node().Add<StackLayout>(StackLayout::Direction::Column, StackLayout::Rules{},
                                        LayoutFrame{.fitsHeight = true});
    }

    void AddRows(int count) {
        for (int i = 0; i < count; ++i) AddButton(content.node(), std::to_string(i));
    }
    // Grows as the content moves up: 0 shows the first row at the top, and below 0 the content is
    // pulled down past its start.
    float Scrolled() const { return content.AnchoredPosition().y; }

    ScrollView& view = AddRect(root, "View", at::Size(400, 400)).node().Add<ScrollView>();
    UiRect& content = AddRect(view.node(), "Content", at::TopStrip(0));
};

TEST_F(UiScrolling, ADragFromAButtonScrollsCoastsAndDoesNotClick) {
    AddRows(30);
    // Six units are too few for a drag, so the press stays with row 0, which lies between 100 and
    // 200.
    Drag({0, 150}, {0, 156});
    Send(Kind::Up, {0, 156});
    EXPECT_EQ(TakeClicks(), "0") << "a trembling finger still taps";

    Drag({0, -50}, {0, 50});
    EXPECT_NEAR(Scrolled(), 100, 0.01f);
    Send(Kind::Up, {0, 50});
    RunSeconds(0.3f);
    EXPECT_GT(Scrolled(), 200);
    EXPECT_EQ(TakeClicks(), "");

    // The press alone stops the coasting, and the lift that follows must not click the row that
    // happens to be under it.
    Send(Kind::Down, {0, 0});
    const float caught = Scrolled();
    RunSeconds(0.3f);
    EXPECT_EQ(Scrolled(), caught);
    Send(Kind::Up, {0, 0});
    EXPECT_EQ(TakeClicks(), "") << "catching a rushing list buys nothing";
}

TEST_F(UiScrolling, AFlingCoastsAsFarOnASlowDeviceAsOnAFastOne) {
    AddRows(30);
    constexpr float fingerSpeed = 300;
    // Let go at that speed, the list keeps a tenth of it after a second: it coasts the speed over ln 10.
    const float coast = fingerSpeed / std::log(10.f);
    for (const double frameRate : {60.0, 20.0, 10.0}) {
        SCOPED_TRACE(frameRate);
        view.SetVerticalPosition(1);
        // Sends and steps the clock by hand to choose the frame rate. Pointer events are in pixels
        // with y downwards, two to a unit, and the middle at 600, 1200.
        const auto send = [&](Kind kind, float y) {
            Service<Ui>().Send(PointerEvent{kind, 0, 600, 1200 - 2 * y});
            clock.Advance(1 / frameRate);
            engine.Frame();
        };
        float y = -150;
        send(Kind::Down, y);
        // The finger takes half a second for its 150 units at any rate: 30 moves of 5 at 60 frames
        // a second, 5 moves of 30 at 10.
        for (int frame = 0; frame < frameRate / 2; ++frame) send(Kind::Move, y += fingerSpeed / frameRate);
        const float letGo = Scrolled();
        send(Kind::Up, y);
        RunSeconds(3);
        EXPECT_NEAR(Scrolled() - letGo, coast, coast * 0.1f);
    }
}

TEST_F(UiScrolling, ContentSpringsBackFromBeyondItsEnds) {
    AddRows(14);
    // Position 1 is the top and 0 the bottom. Fourteen rows leave 1000 to scroll, so 0.25 stands
    // at 750, and -0.042 lies 42 beyond the end.
    view.SetVerticalPosition(0.25f);
    EXPECT_NEAR(Scrolled(), 750, 0.01f) << "the layout must be current in the frame that made the rows";
    view.SetVerticalPosition(-0.042f);
    EXPECT_NEAR(view.VerticalPosition(), -0.042f, 0.0001f);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 1000, 0.01f);

    tween::Scroll(view, tween::Axis::Y, 1, 0.2f).Unscaled();
    RunSeconds(0.3f);
    Drag({0, 100}, {0, -100});
    // The finger went 200 past the top, but the content gives way by less than it is pulled.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Send(Kind::Up, {0, -100});
    RunSeconds(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(UiScrolling, AShortListStaysAtTheTopAndADragAcrossIsNotTaken) {
    AddRows(2);
    Drag({0, 50}, {0, 190});
    Send(Kind::Up, {0, 190});
    RunSeconds(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // Sideways, the view leaves the finger to the row, and x = 40 is still on it, so it clicks.
    // Row 1, dragged upwards before, did not.
    Drag({-40, 150}, {40, 150});
    Send(Kind::Up, {40, 150});
    EXPECT_EQ(clicks, "0");
}

TEST_F(UiScrolling, RowsOutOfViewAreNotVisited) {
    AddRows(500);
    // Halfway down 49600 the view shows 24800 to 25200, which is rows 248 to 251; the bound of 8
    // leaves room for a few beside them.
    view.SetVerticalPosition(0.5f);
    std::vector<std::string> visited;
    WalkCanvas(root, {.matrix = root.WorldMatrix()}, [&](Widget& widget, const UiScope&) {
        if (dynamic_cast<Button*>(&widget)) visited.push_back(widget.node().name);
    });
    EXPECT_THAT(visited, testing::IsSupersetOf({"248", "249", "250", "251"}));
    EXPECT_LE(visited.size(), 8);
}

class UiJoystick : public UiTest {
protected:
    UiJoystick() {
        joystick.base = AddRect(joystick.node(), "Base", at::Bottom({100, 100}, {0, 50}));
        joystick.onDragStart.Subscribe([this] { ++starts; });
    }

    void PressKeys(float horizontal, float vertical) {
        Service<Ui>().Send(StickEvent{horizontal, vertical});
        RunFrames(1);
    }

    Joystick& joystick = AddRect(root, "Joystick").node().Add<Joystick>();
    int starts = 0;
};

TEST_F(UiJoystick, ItComesToTheFingerAndLeavesButtonsToASecondOne) {
    AddButton(root, "pause", at::Center({100, 100}, {0, 400}));
    Tap({100, 100});
    EXPECT_EQ(starts, 0);

    Drag({100, 100}, {130, 100});
    EXPECT_THAT(joystick.Axes(), IsNear(Vec2(0.5f, 0)));
    Tap({0, 400}, 1);
    Tap({-200, 0}, 1);
    // Straight down from where the finger first landed and far beyond full deflection, so the axes
    // keep the length 1. The second finger's tap elsewhere has not moved that centre.
    Send(Kind::Move, {100, -200});
    EXPECT_THAT(joystick.Axes(), IsNear(Vec2(0, -1)));
    EXPECT_EQ(clicks, "pause");
    EXPECT_EQ(starts, 1);

    // The finger is still down, yet its next move must not take hold again, and the base goes back
    // to its own place.
    joystick.Release();
    Send(Kind::Move, {0, 0});
    EXPECT_FALSE(joystick.IsHeld());
    EXPECT_THAT(joystick.base->AnchoredPosition(), IsNear(Vec2(0, 50)));
}

TEST_F(UiJoystick, AFingerLiftedOffItLeavesTheFramesTapToAButton) {
    AddButton(root, "pause", at::Center({100, 100}, {0, 400}));
    Drag({100, 100}, {130, 100});
    Send(Kind::Down, {0, 400}, 1);
    // Goes straight to the Ui, with no frame run before the other finger's lift. Letting go of the
    // joystick must not use up the tap for that frame.
    Service<Ui>().Send(PointerEvent{Kind::Up, 0, 600 + 2 * 130, 1200 - 2 * 100});
    Send(Kind::Up, {0, 400}, 1);
    EXPECT_EQ(clicks, "pause");
    EXPECT_FALSE(joystick.IsHeld());
}

TEST_F(UiJoystick, KeysCountAsAHeldFingerWhileItIsEnabled) {
    PressKeys(1, 0);
    // A change of direction without a return to zero is still the same hold, so the start is not
    // reported twice.
    PressKeys(0, 1);
    EXPECT_TRUE(joystick.IsHeld());
    EXPECT_EQ(starts, 1);

    joystick.SetEnabled(false);
    PressKeys(-1, 0);
    EXPECT_EQ(joystick.Axes(), Vec2(0));
    joystick.SetEnabled(true);
    // The keys were pressed while it was disabled and count at once, without a new event.
    EXPECT_EQ(joystick.Axes(), Vec2(-1, 0));
    PressKeys(0, 0);
    EXPECT_FALSE(joystick.IsHeld());
}

TEST_F(UiJoystick, AWorldPopupIsTappedAheadOfItButBehindTheScreen) {
    Node& eye = CreateNode("Camera", {0, 42, -35});
    eye.LookAt({});
    const Camera& camera = eye.Add<Camera>();
    Node& popup = CreateNode("Popup", {4, 2, 5});
    popup.SetLocalEuler({0, 90, 0});
    auto& canvas = WorldCanvas::AddTo(popup, {300, 300});
    AddButton(popup, "buy", at::Right({100, 100}));
    // The button's middle is 100 of the canvas's units to the right, at 30 a world unit. The
    // camera's right is used, not the node's, which is turned by 90 degrees: the canvas faces the
    // camera.
    const Vec2 point = canvasSpace::Covering(popup.Position() + camera.node().Right() * (100 / 30.0f)) * 100.0f;

    Tap(point);
    EXPECT_EQ(TakeClicks(), "");
    canvas.takesTaps = true;
    Send(Kind::Down, point);
    EXPECT_FALSE(joystick.IsHeld());
    Send(Kind::Up, point);
    EXPECT_EQ(TakeClicks(), "buy");

    // A button on the screen goes ahead of the popup, which itself went ahead of the joystick.
    AddButton(root, "backdrop", at::Fill());
    Tap(point);
    EXPECT_EQ(TakeClicks(), "backdrop");
}

}  // namespace
