#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

/// Pixels in memory, the top row first, each as `Color::Packed` gives it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// From the top left.
    Color At(int x, int y) const;
    /// Half as wide and as high, each pixel the mean of the four that it covers. An odd last row or column is dropped.
    Picture Halved() const;
    /// False when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;
    /// Reads 8-bit RGBA without interlacing, as pictures are baked, holding little more than the pixels at any time.
    /// Empty when the file cannot be read or is otherwise.
    static std::optional<Picture> ReadPng(const std::filesystem::path& file);
};
