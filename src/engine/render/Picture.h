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
    /// False when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;
    /// Reads 8-bit RGBA without interlacing, as pictures are baked, holding little more than the pixels at any time.
    /// Empty when the file cannot be read or is otherwise.
    static std::optional<Picture> ReadPng(const std::filesystem::path& file);
};
