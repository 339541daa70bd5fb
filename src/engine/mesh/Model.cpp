/*
 * Finds joints and sockets by name in a finished model, and holds the one library that loads
 * models.
 */
#include "engine/mesh/Model.h"

#include "engine/mesh/ModelReader.h"

std::optional<int> Model::FindJoint(std::string_view jointName) const {
    const auto found = std::ranges::find(joints, jointName, &Joint::name);
    if (found == joints.end()) return std::nullopt;
    return static_cast<int>(found - joints.begin());
}

std::optional<Socket> Model::FindSocket(std::string_view socketName) const {
    if (const auto found = std::ranges::find(sockets, socketName, &Socket::name); found != sockets.end()) return *found;
    // A socket of that name wins; otherwise the joint's pivot serves.
    if (const auto joint = FindJoint(socketName)) return Socket{.name = std::string(socketName), .joint = *joint};
    return std::nullopt;
}

const AssetLibrary<Model>& Models() {
    // The loader calls Models() again, so it must not run until this static is initialized.
    static const AssetLibrary<Model> library(
        "model", AssetPath("models"),
        [](const std::string& name, const AssetValue& entry) { return ReadModel(name, entry, Models().Source()); });
    return library;
}
