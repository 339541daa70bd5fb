/*
 * Answers commands about what the game shows. `until`, `expect` and `expect-no` ask whether a text
 * is visible and throw when the answer is the wrong one; of these only `until` lets game time
 * pass. `screen` lists the labels and buttons of one survey of the UI. `shot` draws a picture and
 * leaves its draw counts in `lastShot`, where a later `stats` finds them.
 */
#include <nlohmann/json.hpp>

#include "drive/Aiming.h"
#include "drive/Driver.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSurvey.h"

namespace {

// Gives x, y, width and height, each rounded by itself, so x plus width can miss the rounded right
// edge by a pixel: a left edge of 10.4 and a width of 5.4 give 10 and 5, though the right edge is
// at 15.8.
Json ToAnswer(const Rect& rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

}  // namespace

void Driver::Until(Arguments& arguments, Json&) {
    const double seconds = arguments.Seconds();
    const std::string text = arguments.Text();
    // The text is looked for before the first frame, so one that is already there costs no time
    // and a limit of 0 is a plain check.
    if (game.RunUntil(seconds, [&] { return IsTextVisible(text); })) return;
    throw CommandError(fmt::format("\"{}\" did not appear within {} s", text, seconds));
}

void Driver::Expect(Arguments& arguments, Json&) {
    const std::string text = arguments.Text();
    if (!IsTextVisible(text)) throw CommandError(fmt::format("\"{}\" is not on screen", text));
}

void Driver::ExpectNo(Arguments& arguments, Json&) {
    const std::string text = arguments.Text();
    if (IsTextVisible(text)) throw CommandError(fmt::format("\"{}\" is on screen", text));
}

void Driver::Screen(Arguments& arguments, Json& answer) {
    arguments.End();
    const UiSurvey survey = UiSurvey::Take();
    answer["labels"] = Json::array();
    answer["buttons"] = Json::array();
    for (const UiSurvey::SeenLabel& label : survey.labels) {
        answer["labels"].push_back({{"text", label.text}, {"rect", ToAnswer(label.rect)}});
    }
    for (const UiSurvey::SeenButton& button : survey.buttons) {
        answer["buttons"].push_back({{"name", button.node->name},
                                     {"text", button.text},
                                     {"rect", ToAnswer(button.rect)},
                                     {"touch", ToAnswer(button.touchRect)},
                                     {"enabled", button.isInteractable}});
    }
}

void Driver::Shot(Arguments& arguments, Json&) {
    const std::string file = arguments.Text();
    const Picture picture = game.Shot();
    // Taken before the file is written, so the counts are kept even when writing fails.
    lastShot = Service<Renderer>().Stats();
    if (!picture.WritePng(file)) throw CommandError("cannot write " + file);
}

void Driver::Stats(Arguments& arguments, Json& answer) {
    arguments.End();
    // Counted since the driver was built, across restarts of the game.
    answer["errors"] = errorCount;
    answer["missingAssets"] = MissingAssets();
    answer["nodes"] = Engine::Current().NodeCount();
    answer["drawCalls"] = lastShot.drawCalls;
    answer["triangles"] = lastShot.triangles;
}
