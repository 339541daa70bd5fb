#pragma once

#include <cstdint>
#include <filesystem>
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
};
