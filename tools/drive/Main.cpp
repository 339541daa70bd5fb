/*
 * Reads the command line and plays one headless game from a script, writing the answers to
 * standard output. The option variables keep their defaults until the command line is parsed, so
 * whatever is derived from them waits for the callback given to `RunProgram`. There the settings
 * are filled first, then the game is built from them, then a `Driver` runs the script against it.
 * Bad values end in a `LaunchError`.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "engine/math/DateTime.h"
#include "engine/math/Format.h"
#include "platform/LaunchError.h"

namespace {

// Text that is no number becomes 0 and a missing `x` gives height 0, so one range check refuses
// them all: `600` reads as 600 by 0 and throws.
Vec2 ParseSize(std::string_view text) {
    constexpr int largestSide = 8192;
    const std::size_t cross = text.find('x');
    const int width = ParseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        throw LaunchError("--size must be like 600x1200");
    }
    return Vec2(width, height);
}

std::int64_t ParseNow(std::string_view text) {
    if (const std::optional<DateTime> now = DateTime::FromIsoText(text)) return now->UnixSeconds();
    throw LaunchError("--now must be like 2025-01-01T12:00:00Z");
}

}  // namespace

int main(int argc, char** argv) {
    App::Settings settings;
    std::string dataFolder;
    std::string configFile;
    std::string now = "2025-01-01T12:00:00Z";
    std::string size = "600x1200";
    std::string scriptFile;

    CLI::App options("Plays the game without a window: one command a line, one line of JSON for each.",
                     "islehold-drive");
    options.add_option("--data-dir", dataFolder, "Where the save lives; otherwise a temporary folder")
        ->type_name("DIR");
    options.add_option("--config", configFile, "Tuning values; otherwise the code's defaults")->type_name("FILE");
    options.add_option("--seed", settings.seed)->type_name("N")->capture_default_str();
    options.add_option("--now", now, "The date at launch")->capture_default_str();
    options.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    options.add_flag("--debug", settings.isDebuggerEnabled, "Shows the debugger's button");
    options.add_option("script", scriptFile, "The commands; otherwise standard input")->check(CLI::ExistingFile);

    return RunProgram(options, argc, argv, [&] {
        settings.dataFolder = dataFolder;
        settings.screenSize = ParseSize(size);
        if (!configFile.empty()) settings.config = LoadRemoteConfig(configFile);
        // Without a script name this stream fails to open, which does no harm, as standard input
        // is read instead.
        std::ifstream script(scriptFile);
        // `ExistingFile` proves that the file is there, not that it can be opened.
        if (!scriptFile.empty() && !script) throw LaunchError("cannot read " + scriptFile);

        HeadlessGame game(settings, ParseNow(now));
        Driver driver(game);
        driver.RunScript(scriptFile.empty() ? std::cin : script, std::cout);
        game.Quit();
        return driver.HasFailed() ? 1 : 0;
    });
}
