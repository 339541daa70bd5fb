/*
 * Turns the touching commands into calls on `fingers`, which sends the input and runs the frames.
 * The handlers only read and check arguments; a tap may also name its target by text or by node,
 * which is looked up on the current screen.
 */
#include "drive/Aiming.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"

namespace {

Vec2 ReadPair(Arguments& arguments) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated and the two numbers could swap.
    const double x = arguments.Number();
    return Vec2(x, arguments.Number());
}

Vec2 ReadTapPoint(Arguments& arguments) {
    // `tap 10 20` is a point, while `tap "10 20"` is a single word and looks for that text.
    if (arguments.AreNumbers(2)) return ReadPair(arguments);
    const std::string text = arguments.Text();
    return text.starts_with('@') ? TapPointOfNode(text.substr(1)) : TapPointOfText(text);
}

}  // namespace

void Driver::Tap(Arguments& arguments, Json&) {
    fingers.Tap(ReadTapPoint(arguments));
}

void Driver::Drag(Arguments& arguments, Json&) {
    const Vec2 from = ReadPair(arguments);
    const Vec2 to = ReadPair(arguments);
    arguments.End();
    fingers.Drag(from, to);
}

void Driver::Stick(Arguments& arguments, Json&) {
    // The pair is a push and not a position: `stick 0 1` pushes all the way up.
    if (arguments.AreNumbers(2)) {
        fingers.HoldStick(ReadPair(arguments));
    } else if (arguments.Text() == "off") {
        fingers.ReleaseStick();
    } else {
        throw CommandError("expected two numbers, or \"off\"");
    }
}

void Driver::Wheel(Arguments& arguments, Json&) {
    const Vec2 point = ReadPair(arguments);
    const double steps = arguments.Number();
    arguments.End();
    fingers.TurnWheel(point, static_cast<float>(steps));
}

void Driver::Back(Arguments& arguments, Json&) {
    arguments.End();
    fingers.PressBack();
}

void Driver::Monkey(Arguments& arguments, Json&) {
    const double seconds = arguments.Seconds();
    arguments.End();
    RunMonkey(game, fingers, monkeyRandom, seconds);
}
