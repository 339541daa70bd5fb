#pragma once

/// Adds the loading scene and the main scene to `Scenes`, under their `sceneIndex`.
void AddGameScenes();
