#include "engine/render/Picture.h"

#pragma clang diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

Color Picture::At(int x, int y) const {
    const std::uint32_t pixel = pixels.at(y * width + x);
    const auto channel = [pixel](int index) { return static_cast<float>(pixel >> 8 * index & 0xFF) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

bool Picture::WritePng(const std::filesystem::path& file) const {
    constexpr int channels = 4;
    return stbi_write_png(file.c_str(), width, height, channels, pixels.data(), width * channels) != 0;
}
