#pragma once

#include <string>
#include <vector>

#include "gallery/Studio.h"

// The gallery's sections, each in its own source file. Main.cpp lists them.

/// As the game's camera looks down.
inline constexpr float gamePitch = 50.2f;

/// Every model with its triangle count, and frames of its clips.
void DrawModels(Studio& studio);
void DrawSprites(Studio& studio);
void DrawLevels(Studio& studio);
/// A strip of frames for each.
void DrawEffects(Studio& studio);
void DrawChosenEffects(Studio& studio, const std::vector<std::string>& names);
/// Sample screens made from the kit.
void DrawUi(Studio& studio);

/// What an artist is working on.
struct CloseUp {
    std::vector<std::string> models;
    /// Empty for all.
    std::vector<std::string> clips;
    /// A model to put in the hands.
    std::string held;
    /// The heading in which clips are shown; 180 faces the camera.
    float heading = 130;
};

/// Each model large, from four sides and as the game's camera sees it, and strips of its clips.
void DrawCloseUp(Studio& studio, const CloseUp& closeUp);
