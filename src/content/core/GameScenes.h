#pragma once

/// Adds the loading scene and the main scene to `Scenes`, under their `sceneIndex`. The loading bar's progress fills
/// what `barStart`, a share of it, leaves: the part that a web page filled while the game downloaded.
void AddGameScenes(float barStart = 0);
