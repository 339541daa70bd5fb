#pragma once

#include <nlohmann/json.hpp>

#include "engine/anim/ClipSet.h"
#include "engine/mesh/ModelReader.h"
#include "platform/Files.h"

/// An entry named "Test", which may refer to the models in fixtures/mesh. Throws `AssetError`.
inline Model ModelFrom(std::string_view text) {
    const Json json = Json::parse(text);
    return ReadModel("Test", {json, "Test"}, AssetFolder(files::ProgramFolder() / "fixtures/mesh"));
}

/// An entry named "Test", which may be based on the game's own sets. Throws `AssetError`.
inline ClipSet ClipSetFrom(std::string_view text) {
    const Json json = Json::parse(text);
    return ReadClipSet("Test", {json, "Test"}, ClipSets().Source());
}
