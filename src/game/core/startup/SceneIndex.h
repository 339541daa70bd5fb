#pragma once

/// The game's scenes, as `Scenes` numbers them.
namespace sceneIndex {

inline constexpr int loading = 0;
inline constexpr int main = 1;

}  // namespace sceneIndex
