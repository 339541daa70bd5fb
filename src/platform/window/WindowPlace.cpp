/*
 * Writes a window's place as five numbers on one line and reads it back, refusing text with
 * anything missing or added.
 */
#include "platform/window/WindowPlace.h"

#include <sstream>

#include <fmt/core.h>

std::string WindowPlace::Format() const {
    return fmt::format("{} {} {} {} {}\n", x, y, width, height, isMaximized ? 1 : 0);
}

std::optional<WindowPlace> WindowPlace::Parse(std::string_view text) {
    std::istringstream words{std::string(text)};
    WindowPlace place;
    int maximized = 0;
    std::string rest;
    // The read into `rest` must fail: `0 0 800 600 1 7` is refused for its sixth word, while a
    // closing newline passes.
    if (!(words >> place.x >> place.y >> place.width >> place.height >> maximized) || words >> rest)
        return std::nullopt;
    if (place.width <= 0 || place.height <= 0 || (maximized != 0 && maximized != 1)) return std::nullopt;
    place.isMaximized = maximized == 1;
    return place;
}
