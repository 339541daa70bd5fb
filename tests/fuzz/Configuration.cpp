// The configuration file, as a launch reads it. A refusal is a `LaunchError`, which the game shows the player before
// it quits; any other way out is a finding.

#include "platform/LaunchError.h"
#include "publisher/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ParseRemoteConfig(std::string_view(reinterpret_cast<const char*>(data), size), "the configuration");
    } catch (const LaunchError&) {
    }
    return 0;
}
