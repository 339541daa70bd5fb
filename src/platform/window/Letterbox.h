#pragma once

/// Where the game's picture lies in its window, in pixels from the window's top left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// A window in the shape of a phone is filled. A wider one, a tablet's or a desktop's, gets a centered picture of the
/// widest shape that the interface is laid out for, as high as the window; a taller one one of the tallest, as wide.
Viewport Letterbox(int windowWidth, int windowHeight);
