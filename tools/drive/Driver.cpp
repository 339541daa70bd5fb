/*
 * Turns lines of text into calls on a headless game and reports each result as JSON. `Run` splits
 * the line, looks up the handler by the first word, launches the game if the command needs it and
 * lets the handler fill the answer. Handlers report failure by throwing; `Run` turns that into an
 * answer and remembers it in `hasFailedCommand`, so a script goes on after a failed line. The
 * handlers here deal with time, restarts and the save.
 */
#include "drive/Driver.h"

#include <istream>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/math/Format.h"

namespace {

// A string takes the rest of the line, while a number takes one word and leaves anything after it
// for the caller's `End` to refuse.
PrefValue ReadValue(const std::string& type, Arguments& arguments) {
    if (type == "string") return arguments.Text();
    if (type == "float") return static_cast<float>(arguments.Number());
    if (type != "int") throw CommandError("the type must be int, float or string");
    if (const std::optional<int> number = ParseInt(arguments.Word())) return *number;
    throw CommandError("the value is not a 32-bit integer");
}

Json ParseJson(std::string_view text, std::string_view what) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which lets the
    // message say what was being parsed.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw CommandError(fmt::format("{} is not JSON", what));
    return parsed;
}

/// Widening would turn 0.1 into 0.10000000149.
Json ToAnswer(const PrefValue& value) {
    const auto* number = std::get_if<float>(&value);
    // The float 0.1 is printed in its shortest form, "0.1", and that text read as a double gives
    // 0.1 again.
    if (number) return std::strtod(fmt::to_string(*number).c_str(), nullptr);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

// The error listener holds `this`, so a driver has to stay where it was built.
Driver::Driver(HeadlessGame& game)
    : game(game),
      fingers(game),
      monkeyRandom(game.settings.seed + 1),
      errorCounter([this](LogLevel level, std::string_view) { errorCount += level == LogLevel::Error; }) {}

Driver::Handler Driver::HandlerOf(std::string_view command) {
    static const std::map<std::string_view, Handler> handlers = {
        {"wait", &Driver::Wait},
        {"clock", &Driver::Clock},
        {"restart", &Driver::Restart},
        {"get", &Driver::Get},
        {"put", &Driver::Put},
        {"until", &Driver::Until},
        {"expect", &Driver::Expect},
        {"expect-no", &Driver::ExpectNo},
        {"screen", &Driver::Screen},
        {"shot", &Driver::Shot},
        {"stats", &Driver::Stats},
        {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},
        {"stick", &Driver::Stick},
        {"wheel", &Driver::Wheel},
        {"back", &Driver::Back},
        {"monkey", &Driver::Monkey},
        {"state", &Driver::State},
        {"bot", &Driver::PlayBot},
        {"cheat", &Driver::Cheat},
        {"note", &Driver::Note},
        {"expect-noted", &Driver::ExpectNoted},
        {"expect-saved", &Driver::ExpectSaved},
    };
    const auto found = handlers.find(command);
    if (found == handlers.end()) throw CommandError(fmt::format("there is no command \"{}\"", command));
    return found->second;
}

Json Driver::Run(std::string_view line) {
    try {
        Arguments arguments(line);
        const Handler handler = HandlerOf(arguments.Word());
        // These three work on the save itself. If they launched the game, a `put` at the head of a
        // script could no longer reach the store before the first launch.
        if (handler != &Driver::Get && handler != &Driver::Put && handler != &Driver::ExpectSaved) game.Launch();
        Json answer = {{"ok", true}};
        (this->*handler)(arguments, answer);
        return answer;
    } catch (const std::exception& fault) {
        hasFailedCommand = true;
        return {{"ok", false}, {"error", fault.what()}, {"command", line}};
    }
}

void Driver::RunScript(std::istream& script, std::ostream& answers) {
    for (std::string line; std::getline(script, line);) {
        // The `\r` lets blank lines of a script with Windows line ends count as blank.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // A command is echoed in its error answer, and by default `dump` throws on invalid UTF-8.
        // That would happen outside the `try` in `Run` and end the script, so bad bytes are
        // replaced instead. The flush lets a program on the other end of a pipe read each answer
        // before it sends the next line.
        answers << Run(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
}

void Driver::Wait(Arguments& arguments, Json&) {
    const double seconds = arguments.Seconds();
    arguments.End();
    game.RunSeconds(seconds);
}

void Driver::Clock(Arguments& arguments, Json&) {
    // Read with `Number`, not `Seconds`, because the shift may be negative and turn the time back.
    const double seconds = arguments.Number();
    arguments.End();
    game.clock.ShiftUtc(seconds);
}

void Driver::Restart(Arguments& arguments, Json&) {
    arguments.End();
    // Has to come before `Quit`: lifting the thumb sends an event and runs a frame, which after
    // quitting would launch a new game just to receive it.
    fingers.ReleaseStick();
    game.Quit();
    game.Launch();
}

void Driver::Get(Arguments& arguments, Json& answer) {
    const std::optional<PrefValue> value = game.Get(arguments.Word());
    arguments.End();
    // A key with nothing saved answers null and is not a failure.
    answer["value"] = value ? ToAnswer(*value) : Json();
}

void Driver::ExpectSaved(Arguments& arguments, Json&) {
    const std::string key = arguments.Word();
    const std::string pointer = arguments.Word();
    // Splitting the line has already removed one layer of quotes, so a JSON string needs a second:
    // `'"abc"'` arrives here as `"abc"`.
    const Json expected = ParseJson(arguments.Text(), "the value");
    const std::optional<PrefValue> value = game.Get(key);
    if (!value) throw CommandError(fmt::format("nothing is saved under \"{}\"", key));

    const auto* text = std::get_if<std::string>(&*value);
    // A saved string is parsed so that the pointer can reach inside it. An int or a float has no
    // inside and is found only by the empty pointer, written `""`.
    const Json saved = text ? ParseJson(*text, fmt::format("\"{}\"", key)) : ToAnswer(*value);
    Json::json_pointer path;
    try {
        // Throws for a pointer that is neither empty nor begins with a slash.
        path = Json::json_pointer(pointer);
    } catch (const Json::exception&) {
        throw CommandError(fmt::format("\"{}\" is not a JSON pointer", pointer));
    }
    if (!saved.contains(path)) throw CommandError(fmt::format("\"{}\" holds nothing at \"{}\"", key, pointer));
    if (saved.at(path) != expected) {
        throw CommandError(
            fmt::format("\"{}\" holds {} at \"{}\", not {}", key, saved.at(path).dump(), pointer, expected.dump()));
    }
}

void Driver::Put(Arguments& arguments, Json&) {
    const std::string key = arguments.Word();
    PrefValue value = ReadValue(arguments.Word(), arguments);
    // Checked before the write, so a line with a word too many leaves the save as it was.
    arguments.End();
    game.Put(key, std::move(value));
}
