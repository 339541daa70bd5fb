/*
 * Checks the parts between the SDL window and the game without opening a window: the area the
 * picture takes, the wait between frames, and the translation of SDL events into input events. The
 * input tests feed hand-made SDL events to one translator, which remembers held fingers and keys
 * between calls, and compare the accumulated output as lines of text. Event order therefore
 * matters, and an event that yields nothing shows up as a missing line.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/math/Enum.h"
#include "platform/window/FramePacer.h"
#include "platform/window/InputTranslator.h"

using testing::ElementsAre;

TEST(Letterbox, FillsPhonesAndGivesAnyOtherWindowThePictureOfTheNearestShapeThatAPhoneHas) {
    EXPECT_EQ(Letterbox(1080, 1920), (Viewport{0, 0, 1080, 1920}));
    EXPECT_EQ(Letterbox(1440, 3200), (Viewport{0, 0, 1440, 3200}));
    // Tablets and desktop windows: 1.75 times as high as wide, as high as the window.
    EXPECT_EQ(Letterbox(390, 665), (Viewport{5, 0, 380, 665}));
    // 1280 / 1.75 is 731.4, cut to 731, and the 69 pixels left over are halved to 34, so the right
    // bar may be a pixel wider than the left.
    EXPECT_EQ(Letterbox(800, 1280), (Viewport{34, 0, 731, 1280}));
    EXPECT_EQ(Letterbox(768, 1024), (Viewport{91, 0, 585, 1024}));
    EXPECT_EQ(Letterbox(1920, 1080), (Viewport{651, 0, 617, 1080}));
    // Taller than the tallest phone: 2.4 times as high as wide.
    EXPECT_EQ(Letterbox(300, 1000), (Viewport{0, 140, 300, 720}));
    // A window without a size must still yield a picture with a positive width and height.
    EXPECT_GT(Letterbox(0, 0).width, 0);
    EXPECT_GT(Letterbox(0, 0).height, 0);
}

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplayAndNoBurstAfterAStall) {
    // The last rate stands for a display that hardly makes anyone wait, so there the pacer alone
    // has to hold the game to sixty.
    for (const double refreshRate : {60.0, 75.0, 120.0, 144.0, 1e6}) {
        FramePacer pacer;
        double now = 1000;
        // Moves the shared clock on, so each call continues where the last one ended.
        const auto framesIn = [&](double seconds) {
            int frames = 0;
            for (const double end = now + seconds; now < end; ++frames) {
                // At 144 Hz, work ending 4 ms after a refresh waits until 6.9 ms, and the pacer
                // has to add the rest of the 16.7 ms.
                now = std::ceil((now + 0.004) * refreshRate) / refreshRate;  // The work, then the wait for the display.
                now += pacer.SecondsUntilNextFrame(now);
            }
            return frames;
        };
        EXPECT_NEAR(framesIn(10), 600, 3) << refreshRate;
        // A pacer that made up for these five seconds would hurry through some 300 extra frames,
        // far beyond the tolerance of 3.
        now += 5;
        EXPECT_NEAR(framesIn(1), 60, 3) << refreshRate;
    }
}

/// A dense window of 1000 x 600 points, whose picture is 600 x 1200 pixels and begins at pixel 700.
class WindowInput : public testing::Test {
protected:
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // Motion and button events use different members of the SDL_Event union, so the button
        // argument is ignored for motion.
        if (type == SDL_MOUSEMOTION) return Send({.motion = {.type = type, .x = x, .y = y}});
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    // SDL gives touches as fractions of the window, not in points: 0.5 across is pixel 1000 of
    // 2000, which is 300 within the picture.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        Send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y, .windowID = 1}});
    }
    void Wheel(int x, int y, float across, float up) {
        Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = across, .preciseY = up, .mouseX = x, .mouseY = y}});
    }
    void Key(Uint32 type, SDL_Scancode key) { Send({.key = {.type = type, .keysym = {.scancode = key}}}); }
    // Mouse points are doubled to pixels and then shifted by the picture's corner: 400, 50 becomes
    // 800, 100 and is heard as 100, 100.
    void Send(const SDL_Event& event) { translator.Translate(event, {2000, 1200, 2, {700, 0, 600, 1200}}, events); }

    std::vector<std::string> Heard() const {
        std::vector<std::string> lines;
        for (const InputEvent& event : events) {
            if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
                lines.push_back(
                    fmt::format("{} {} at {},{}", EnumName(pointer->kind), pointer->id, pointer->x, pointer->y));
            } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
                lines.push_back(fmt::format("Wheel {},{} at {},{}", wheel->horizontalSteps, wheel->verticalSteps,
                                            wheel->x, wheel->y));
            } else if (const auto* stick = std::get_if<StickEvent>(&event)) {
                lines.push_back(fmt::format("Stick {:.2f},{:.2f}", stick->horizontal, stick->vertical));
            } else if (std::holds_alternative<BackEvent>(event)) {
                lines.push_back("Back");
            } else {
                // The last alternative is fetched without a test, so an event of any other kind
                // throws here and fails the test.
                lines.push_back(EnumName(std::get<TextEvent>(event).kind));
            }
        }
        return lines;
    }

    InputTranslator translator;
    std::vector<InputEvent> events;
};

TEST_F(WindowInput, TheMouseIsAFingerOnlyWhileItsLeftButtonIsHeldOnThePicture) {
    // None of these four is heard: a hover, a right click, a press at pixel 200, left of the
    // picture, and the release of a press that never counted.
    Mouse(SDL_MOUSEMOTION, 400, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 50, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Mouse(SDL_MOUSEBUTTONUP, 400, 50);

    Mouse(SDL_MOUSEBUTTONDOWN, 400, 50);
    // A drag that began on the picture is followed beyond its edge: 300 * 2 - 700 = -100.
    Mouse(SDL_MOUSEMOTION, 300, 60);
    Mouse(SDL_MOUSEBUTTONUP, 300, 60);
    EXPECT_THAT(Heard(), ElementsAre("Down 0 at 100,100", "Move 0 at -100,120", "Up 0 at -100,120"));
}

TEST_F(WindowInput, TheWheelTurnsWhereTheMouseIsOnThePicture) {
    Wheel(400, 50, 0, -1.5f);
    // Pixel 200 is beside the picture, so this turn is dropped. The next one is at the last point
    // inside it.
    Wheel(100, 50, 0, 1);
    Wheel(649, 599, 2, 0);
    EXPECT_THAT(Heard(), ElementsAre("Wheel 0,-1.5 at 100,100", "Wheel 2,0 at 598,1198"));
}

TEST_F(WindowInput, FingersKeepTheirIdsAndAllIsLetGoWithTheFocus) {
    // SDL may number a finger 0, which is the mouse's id in the output, so fingers are given ids
    // from 1 on.
    Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Finger(SDL_FINGERUP, 0, 0.5f, 0.5f);
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    translator.LetGoOfEverything(events);
    // This finger was already cancelled with the focus, so its late release must not be heard a
    // second time.
    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    EXPECT_THAT(Heard(), ElementsAre("Down 1 at 300,600", "Down 2 at 300,300", "Up 1 at 300,600", "Stick 0.00,1.00",
                                     "Cancel 2 at 300,300", "Stick 0.00,0.00"));
}

TEST_F(WindowInput, EscapeGoesBackOnceForEachPressAlsoWhileTyping) {
    const auto escape = [this](Uint32 type, Uint8 repeat = 0) {
        Send({.key = {.type = type, .repeat = repeat, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    };
    escape(SDL_KEYDOWN);
    escape(SDL_KEYDOWN, 1);
    escape(SDL_KEYUP);
    translator.isTyping = true;
    escape(SDL_KEYDOWN);
    // Held through a lost focus, it goes on repeating when the focus comes back.
    translator.LetGoOfEverything(events);
    // Letting go has cleared what was held, so this must be recognised as a repeat by the event's
    // own flag.
    escape(SDL_KEYDOWN, 1);
    escape(SDL_KEYUP);
    escape(SDL_KEYDOWN);
    EXPECT_THAT(Heard(), ElementsAre("Back", "Back", "Back"));
}

TEST_F(WindowInput, KeysSteerUnlessTheyType) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    // A second key for the same direction changes nothing and sends nothing. For the same reason
    // releasing A is silent while the left arrow is still held.
    Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    // Diagonals are scaled to length 1, so each axis becomes 0.71.
    Key(SDL_KEYDOWN, SDL_SCANCODE_DOWN);
    Key(SDL_KEYUP, SDL_SCANCODE_A);
    Key(SDL_KEYUP, SDL_SCANCODE_LEFT);
    translator.isTyping = true;
    // A key held since before the typing must still be released, or the stick would stay down. New
    // presses such as D no longer steer.
    Key(SDL_KEYUP, SDL_SCANCODE_DOWN);
    Key(SDL_KEYDOWN, SDL_SCANCODE_D);
    Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    EXPECT_THAT(Heard(), ElementsAre("Stick -1.00,0.00", "Stick -0.71,-0.71", "Stick 0.00,-1.00", "Stick 0.00,0.00",
                                     "Backspace"));
}
