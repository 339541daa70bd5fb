/*
 * Reads the options and plays the game in a window until that is closed.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/DesktopGame.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    App::Settings settings;
    std::string dataFolder;
    // Set before the option is bound to it, so that it stands when `--config` is not given.
    std::string configFile = files::ProgramFolder() / "config/standard.json";

    CLI::App options("Hold the island. The mouse is your finger; WASD or the arrows walk.", "islehold");
    options.add_option("--data-dir", dataFolder, "Where the save lives")->type_name("DIR");
    options.add_option("--config", configFile, "Tuning values in place of config/standard.json")->type_name("FILE");
    options.add_flag("--debug", settings.isDebuggerEnabled, "Offers the debugger");

    // Runs after the parsing, so the captured variables hold the user's values by then. The game
    // is destroyed before the status is returned to `RunProgram`.
    return RunProgram(options, argc, argv, [&] {
        settings.dataFolder = dataFolder.empty() ? files::UserDataFolder() : std::filesystem::path(dataFolder);
        settings.config = LoadRemoteConfig(configFile);
        settings.seed = static_cast<std::uint64_t>(SystemClock().UtcMicroseconds());
        DesktopGame game(settings);
        while (game.IsOpen()) game.Turn();
        return 0;
    });
}
