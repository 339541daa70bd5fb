#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string configFile = files::ProgramFolder() / "config/standard.json";
    bool isDebuggerEnabled = false;

    CLI::App options("Hold the island. The mouse is your finger; WASD or the arrows walk.", "islehold");
    options.add_option("--data-dir", dataFolder, "Where the save lives")->type_name("DIR");
    options.add_option("--config", configFile, "Tuning values in place of config/standard.json")->type_name("FILE");
    options.add_flag("--debug", isDebuggerEnabled, "Offers the debugger");

    return RunProgram(options, argc, argv, [&] {
        PlayOnDesktop({dataFolder, configFile, isDebuggerEnabled});
        return 0;
    });
}
