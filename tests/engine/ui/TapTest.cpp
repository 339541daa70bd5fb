/*
 * Checks which control gets a tap and what it makes of it: buttons of different sizes and depths,
 * canvas groups, Escape, sliders, text fields and links. The buttons are stacked under the root
 * canvas, where a later sibling is in front of an earlier one. A click adds the button's name to a
 * shared string, which TakeClicks hands over, so an empty string means that nothing was pressed.
 * The last test asks the survey for the same screen as a list of what can be seen.
 */
#include "engine/ui/UiSurvey.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/ClipRect.h"
#include "engine/ui/controls/LinkTaps.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"

namespace {

using UiTaps = UiTest;

// Sits on the same node as a button, so that cloning the node copies the count and the handler
// bound to it together.
struct Counter : Behaviour {
    int count = 0;
    void Count() { ++count; }
};

TEST_F(UiTaps, OnlyALiftOverThePressedButtonClicks) {
    AddButton(root, "a");
    AddButton(root, "b", at::Center({100, 100}, {200, 0}));
    // One unit inside the corner of a button of 100 by 100, which a press makes smaller on the
    // screen.
    Tap({49, -49});
    EXPECT_EQ(TakeClicks(), "a") << "the squash must not shrink what can be hit";

    // Three presses without a click: lifted over another button, cancelled, and a lift after the
    // cancel, which no longer belongs to a press.
    Send(Kind::Down, {0, 0});
    Send(Kind::Up, {200, 0});
    Send(Kind::Down, {0, 0});
    Send(Kind::Cancel, {0, 0});
    Send(Kind::Up, {0, 0});
    EXPECT_EQ(TakeClicks(), "");

    Send(Kind::Down, {0, 0});
    // The second finger's press and lift fall inside the first one's hold, and the two together
    // count as one click.
    Tap({0, 0}, 1);
    Send(Kind::Up, {0, 0});
    EXPECT_EQ(TakeClicks(), "a") << "two fingers on one button buy once";
}

TEST_F(UiTaps, ASmallButtonTakesAFingertipBesideItButNotOnANeighbour) {
    AddButton(root, "backdrop", at::Fill());
    AddButton(root, "left", at::Center({100, 100}, {-70, 0}));
    Button& card = AddButton(root, "card", at::Center({200, 100}, {0, 150}));
    AddButton(root, "x", at::Size(30, 30));
    AddButton(root, "right", at::Center({100, 100}, {70, 0}));
    AddButton(card.node(), "corner", at::Size(30, 30));
    // How far a small button's margin reaches from its middle. The points lie one unit inside and
    // one outside it; to the left and right the neighbours' own pictures come first, whether they
    // are behind the small button or in front.
    const float reach = Button::fingerSide / 2;
    const std::vector<std::pair<Vec2, std::string>> taps = {
        {{0, -reach + 1}, "x"},        {{-reach + 1, 0}, "left"},        {{reach - 1, 0}, "right"},
        {{0, -reach - 1}, "backdrop"}, {{0, 150 + reach - 1}, "corner"}, {{0, 150 + reach + 1}, "card"},
    };
    for (const auto& [point, button] : taps) {
        Tap(point);
        EXPECT_EQ(TakeClicks(), button) << point.x << ", " << point.y;
    }
}

TEST_F(UiTaps, BesideTwoSmallButtonsAFingertipGoesToTheNearer) {
    AddButton(root, "backdrop", at::Fill());
    AddButton(root, "a", at::Center({30, 30}, {-25, 0}));
    AddButton(root, "b", at::Center({30, 30}, {25, 0}));
    // Both margins reach the gap between them, and the one behind is nearer on its side.
    const std::vector<std::pair<Vec2, std::string>> taps = {{{-6, 0}, "a"}, {{6, 0}, "b"}, {{-25, 30}, "a"}};
    for (const auto& [point, button] : taps) {
        Tap(point);
        EXPECT_EQ(TakeClicks(), button) << point.x << ", " << point.y;
    }
}

TEST_F(UiTaps, AButtonThatCannotBePressedLeavesItsMarginToWhatIsBehind) {
    AddButton(root, "back", at::Fill());
    AddButton(root, "off", at::Size(30, 30)).SetInteractable(false);
    Node& group = AddRect(root, "Group").node();
    group.Add<CanvasGroup>().isInteractable = false;
    AddButton(group, "greyed", at::Center({30, 30}, {0, 100}));
    for (const float y : {0.f, 100.f}) {
        // Five units beside a picture that ends at 15: the margin would catch this if the button
        // could be pressed.
        Tap({20, y});
        EXPECT_EQ(TakeClicks(), "back") << y;
        Tap({0, y});
        EXPECT_EQ(TakeClicks(), "") << "its picture still blocks, at " << y;
    }
}

TEST_F(UiTaps, WhatIsInFrontBlocksUnlessItIsToldNotTo) {
    AddButton(root, "back");
    Node& cover = AddRect(root, "Cover").node();
    // Fully transparent, and still it stops taps; what counts is its switch and not its colour.
    auto& image = cover.Add<Image>(Sprite(), colors::clear);
    auto& group = cover.Add<CanvasGroup>();
    const auto tapped = [&] {
        Tap({0, 0});
        return TakeClicks();
    };
    EXPECT_EQ(tapped(), "");
    image.catchesTaps = false;
    EXPECT_EQ(tapped(), "back");

    Button& front = AddButton(cover, "front");
    EXPECT_EQ(tapped(), "front");
    // The buttons in the group can no longer be pressed but still cover what is behind, until the
    // group is told to let taps through.
    group.isInteractable = false;
    EXPECT_EQ(tapped(), "");
    group.blocksTaps = false;
    EXPECT_EQ(tapped(), "back");
    group.isInteractable = group.blocksTaps = true;

    front.SetInteractable(false);
    EXPECT_EQ(tapped(), "");
    // The button that holds it is switched off, but that does not extend to its children, unlike
    // the group's switch.
    AddButton(front.node(), "catcher");
    EXPECT_EQ(tapped(), "catcher");
    // Flattened to nothing, it cannot be hit; mirrored by a negative scale, it can.
    cover.SetLocalScale(0);
    EXPECT_EQ(tapped(), "back");
    cover.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(tapped(), "catcher");
    cover.SetAsFirstSibling();
    EXPECT_EQ(tapped(), "back");
}

// Escape, a phone's back button, presses the frontmost button that answers it where a finger could reach it: not one
// beyond the screen's edge, nor again the close of a popup that an earlier press in the same frame has closed. One
// that answers last, as a fight's pause, waits even in front until no other can be pressed.
TEST_F(UiTaps, TheWayBackPressesTheFrontmostButtonThatAFingerCouldReach) {
    // Sends the presses without a frame between them, so that they all meet the same screen.
    const auto pressBack = [this](int times) {
        for (int i = 0; i < times; ++i) Service<Ui>().Send(BackEvent{});
        RunFrames(1);
        return TakeClicks();
    };
    Button& page = AddButton(root, "page");
    page.answersBack = true;
    Button& pause = AddButton(root, "pause", at::Center({100, 100}, {0, -300}));
    pause.answersBack = pause.answersBackLast = true;
    // Its nearest edge is at 350, and the screen ends at 300.
    AddButton(root, "beyond", at::Center({100, 100}, {400, 0})).answersBack = true;
    EXPECT_EQ(pressBack(1), "page");

    Node& popup = AddRect(root, "Popup").node();
    AddButton(popup, "backdrop", at::Fill());
    Button& close = AddButton(popup, "close", at::Center({100, 100}, {0, 300}));
    close.answersBack = true;
    // The popup is destroyed by its own click, and the second press in that frame must neither
    // find the close again nor reach the page.
    close.onClick.Subscribe([&popup] { Destroy(popup); });
    EXPECT_EQ(pressBack(2), "close") << "what the closing popup covered stays covered for the frame";
    EXPECT_EQ(pressBack(1), "page");
    Destroy(page.node());
    EXPECT_EQ(pressBack(1), "pause");
}

// Fingers lifted together, or Escape pressed as a click lands, were aimed at the screen as it stood before any of them
// acted: the first to reach a button acts, the others in that frame only let go, and the next frame takes taps again.
TEST_F(UiTaps, OneTapActsInAFrame) {
    Button& left = AddButton(root, "left", at::Center({100, 100}, {-150, 0}));
    AddButton(root, "right", at::Center({100, 100}, {150, 0}));
    left.answersBack = true;
    const auto pixel = [](float x) { return PointerEvent{Kind::Up, 0, 600 + 2 * x, 1200}; };
    // Puts all fingers down, lets a frame pass, then lifts them in the given order within one
    // frame, with Escape before or after the lifts.
    const auto lift = [&](std::initializer_list<std::pair<int, float>> fingers, bool backFirst, bool backLast) {
        for (const auto& [finger, x] : fingers) {
            PointerEvent down = pixel(x);
            down.kind = Kind::Down;
            down.id = finger;
            Service<Ui>().Send(down);
        }
        RunFrames(1);
        if (backFirst) Service<Ui>().Send(BackEvent{});
        for (const auto& [finger, x] : fingers) {
            PointerEvent up = pixel(x);
            up.id = finger;
            Service<Ui>().Send(up);
        }
        if (backLast) Service<Ui>().Send(BackEvent{});
        RunFrames(1);
        return TakeClicks();
    };
    EXPECT_EQ(lift({{1, -150}, {2, 150}}, false, false), "left");
    EXPECT_EQ(lift({{2, 150}, {1, -150}}, false, false), "right");
    EXPECT_EQ(lift({{1, 150}}, true, false), "left") << "Escape presses the left one";
    EXPECT_EQ(lift({{1, 150}}, false, true), "right");
    // The finger at -400 is beside both buttons, so it does not use up the frame and the second
    // lift still acts.
    EXPECT_EQ(lift({{1, -400}, {2, 150}}, false, false), "right") << "a lift on nothing is no tap";
    Tap({150, 0});
    EXPECT_EQ(TakeClicks(), "right");
}

TEST_F(UiTaps, TheOverlayIsInFrontAndOutlivesTheMainCanvas) {
    Node& overlay = root.AddChild("Overlay");
    Canvas::AddTo(overlay, Canvas::overlayOrder);
    AddButton(overlay, "overlay");
    AddButton(root, "main", at::Fill());
    Tap({0, 0});
    Tap({0, 300});
    EXPECT_EQ(TakeClicks(), "overlaymain");

    // The overlay hangs under the main canvas's node but has a canvas of its own, so switching off
    // the main one takes away its buttons alone.
    root.Get<Canvas>().SetEnabled(false);
    Tap({0, 0});
    Tap({0, 300});
    EXPECT_EQ(TakeClicks(), "overlay");
}

TEST_F(UiTaps, BoundHandlersOutliveListenersAndFollowAClone) {
    Button& button = AddButton(root, "old");
    auto& counter = button.node().Add<Counter>();
    button.Bind(counter, &Counter::Count);
    // The listener replaces itself while it is being called. The new one must wait for the second
    // tap, where it destroys the button, so the third tap finds nothing; Clear has not removed the
    // bound handler, which counts two.
    button.onClick.Subscribe([&] {
        button.onClick.Clear();
        button.onClick.Subscribe([&] {
            clicks += "new";
            DestroyNow(button);
        });
    });
    Node& copy = Clone(button.node(), {.parent = &root, .position = Vec3(2, 0, 0)});
    for (int i = 0; i < 3; ++i) Tap({0, 0});
    // The clone's button counts on the clone's own counter, and the listeners have not come along,
    // or the tap would have added a word.
    Tap({200, 0});
    EXPECT_EQ(clicks, "oldnew");
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(copy.Get<Counter>().count, 1);
}

TEST_F(UiTaps, ASliderClampsReportsRealChangesAndFollowsAFingerWhenTurned) {
    Node& node = AddRect(root, "Slider", at::Size(200, 40)).node();
    auto& slider = node.Add<Slider>();
    UiRect& fill = AddRect(node, "Fill");
    slider.SetParts(fill);
    std::vector<float> heard;
    slider.onValueChanged.Subscribe([&](float value) { heard.push_back(value); });

    // Clamped to the end of the range, which is 1, so the next call changes nothing and is not
    // reported.
    slider.SetValue(5);
    slider.SetValue(1);
    // An empty range pulls the value to 2, and the fill must come out as 0 although there is no
    // span to divide by.
    slider.SetRange(2, 2);
    EXPECT_EQ(fill.Width(), 0);
    slider.SetMax(6);
    slider.SetWholeNumbers(true);
    node.SetLocalEuler({0, 0, 90});
    // Turned by a quarter, the slider runs upwards. 40 above the middle is 140 of 200, or 0.7 of
    // the way from 2 to 6: 4.8, rounded to 5. The fill then covers three of the four steps.
    Tap({0, 40});
    EXPECT_FLOAT_EQ(fill.Width(), 150);
    // Lowering the end below the value moves the value along, and that is reported like any other
    // change.
    slider.SetMax(3);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 5, 3));
}

TEST_F(UiTaps, AFieldTakesTypingOnlyWhileItHasTheFocus) {
    auto& field = AddRect(root, "Field", at::Size(200, 40)).node().Add<TextField>();
    field.label = AddRect(field.node(), "Text").node().Add<Label>();
    field.onSubmit.Subscribe([&](const std::string& text) { clicks += text; });
    const auto type = [&](TextEvent::Kind kind, std::string text = "") { Service<Ui>().Send(TextEvent{kind, text}); };

    // Nothing has the focus yet, so this text is dropped and not kept for later.
    type(TextEvent::Kind::Insert, "early");
    Tap({0, 0});
    type(TextEvent::Kind::Insert, "12é");
    // Removes the accented letter as a whole, though it takes two bytes in UTF-8.
    type(TextEvent::Kind::Backspace);
    type(TextEvent::Kind::Submit);
    // Submitting has ended the focus, so the text stays as it was sent.
    type(TextEvent::Kind::Insert, "late");
    RunFrames(1);
    EXPECT_EQ(clicks, "12");
    EXPECT_EQ(field.Text(), "12");
}

TEST_F(UiTaps, ALabelCatchesTapsOnItsLinksAlone) {
    AddButton(root, "back", at::Fill());
    auto& label = AddRect(root, "Text").node().Add<Label>("<link=\"terms\">terms</link> and the rest");
    label.node().Add<LinkTaps>().onLink.Subscribe([&](const std::string& id) { clicks += id; });
    // Five units in from the left end of the text is on the link; the same from the right end is
    // on plain words, where the tap passes through to the button behind.
    Tap({label.TextExtent().min.x + 5, 0});
    Tap({label.TextExtent().max.x - 5, 0});
    EXPECT_EQ(clicks, "termsback");
}

TEST_F(UiTaps, TheSurveyListsWhatCanBeSeen) {
    Node& window = AddRect(root, "Window", at::TopLeft({200, 100})).node();
    window.Add<ClipRect>();
    // Sticks out of the window by half its width, so the survey should give the visible half.
    Button& half = AddButton(window, "Half", at::Right({100, 50}, {50, 0}));
    half.SetInteractable(false);
    AddRect(half.node(), "Text").node().Add<Label>("<color=red>Buy</color>");
    // Lies 200 below the middle of a window 100 high, so the clipping hides it entirely. The three
    // labels after it are left out for other reasons: no opacity, a place off the screen, and no
    // height.
    AddButton(window, "Clipped", at::Center({50, 50}, {0, -200})).node().Add<Label>("clipped");
    AddRect(root, "Clear").node().Add<Label>("clear").SetAlpha(0);
    AddRect(root, "Away", at::Center({10, 10}, {0, 900})).node().Add<Label>("away");
    AddRect(root, "Flat").node().Add<Label>("flat").node().SetLocalScale({1, 0, 1});

    const UiSurvey survey = UiSurvey::Take();
    ASSERT_EQ(survey.labels.size(), 1);
    ASSERT_EQ(survey.buttons.size(), 1);
    EXPECT_EQ(survey.buttons[0].text, "Buy");
    EXPECT_FALSE(survey.buttons[0].isInteractable);
    // In pixels from the top left, two to a unit: the button starts at -150, and the window cuts
    // it off at -100, hence 300 to 400.
    EXPECT_THAT(survey.buttons[0].rect.min, IsNear(Vec2(300, 50), 0.01f));
    EXPECT_THAT(survey.buttons[0].rect.max, IsNear(Vec2(400, 150), 0.01f));
    EXPECT_FALSE(UiSurvey::Locate("Clipped"));
    // The middle of the clipped button, which cannot be tapped where it cannot be seen.
    Tap({-200, 350});
    EXPECT_EQ(clicks, "");
}

}  // namespace
