#include "platform/window/Letterbox.h"

#include <algorithm>

namespace {

constexpr double shortestBrowser = 1.4;
constexpr double shortestPhone = 1.75;
constexpr double tallestPhone = 2.4;
constexpr int designedHeightPerWidth = 2;

}  // namespace

Viewport Letterbox(int windowWidth, int windowHeight) {
    const double heightPerWidth = static_cast<double>(windowHeight) / std::max(windowWidth, 1);
    if (heightPerWidth >= shortestPhone && heightPerWidth <= tallestPhone) return {0, 0, windowWidth, windowHeight};
    if (heightPerWidth >= shortestBrowser && heightPerWidth < shortestPhone) {
        const auto width = static_cast<int>(windowHeight / shortestPhone);
        return {(windowWidth - width) / 2, 0, width, windowHeight};
    }

    const int width = std::max(std::min(windowWidth, windowHeight / designedHeightPerWidth), 1);
    const int height = width * designedHeightPerWidth;
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}
