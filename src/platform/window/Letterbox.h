#pragma once

/// Where the game's picture lies in its window, in pixels from the window's top left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// A window in the shape of a phone is filled, and what a phone's browser leaves between its bars nearly so. Any other
/// gets a centered picture twice as high as wide.
Viewport Letterbox(int windowWidth, int windowHeight);
