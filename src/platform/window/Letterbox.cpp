#include "platform/window/Letterbox.h"

#include <algorithm>

namespace {

/// The shapes, height over width, that the interface is laid out for: from a tablet's browser to a tall phone.
constexpr double shortestPicture = 1.75;
constexpr double tallestPicture = 2.4;

}  // namespace

Viewport Letterbox(int windowWidth, int windowHeight) {
    const int width = std::max(windowWidth, 1);
    const int height = std::max(windowHeight, 1);
    const double heightPerWidth = static_cast<double>(height) / width;
    if (heightPerWidth < shortestPicture) {
        const int pictureWidth = std::max(static_cast<int>(height / shortestPicture), 1);
        return {(width - pictureWidth) / 2, 0, pictureWidth, height};
    }
    if (heightPerWidth > tallestPicture) {
        const int pictureHeight = static_cast<int>(width * tallestPicture);
        return {0, (height - pictureHeight) / 2, width, pictureHeight};
    }
    return {0, 0, width, height};
}
