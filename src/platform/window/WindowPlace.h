#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the window lay on the desktop when it was last closed, in the system's units: its inside, without the frame
/// that the system draws around it. A maximized window keeps the place that it goes back to.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool isMaximized = false;

    bool operator==(const WindowPlace&) const = default;

    /// One line of text, which `Parse` reads back.
    std::string Format() const;
    /// Nothing when the text is not such a line, or the size is not positive.
    static std::optional<WindowPlace> Parse(std::string_view text);
};
