/*
 * Tests that pictures are read back from PNG files exactly, and that files which cannot be used
 * give an empty result. The stb writer makes the files, as it can be forced to use one given row
 * filter, while the cut file starts from the engine's own WritePng. Both tests work on the same
 * generated picture in a temporary folder.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "platform/Files.h"

#pragma clang diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

constexpr int width = 37, height = 23;

/// Steps, edges and noise, so that every filter's prediction is off somewhere and wraps around somewhere.
Picture Varied() {
    Picture picture{width, height, {}};
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps, so the fixed seed gives the same noise in every run.
            noise = noise * 1664525 + 1013904223;
            // Wraps at 256 to make an edge: at x 17, y 22 the sum 361 becomes 105. The
            // multiplication below copies the value into all four channels.
            const std::uint32_t gradient = (x * 7 + y * 11) & 0xFF;
            picture.pixels.push_back(x < width / 2 ? gradient * 0x01010101u : noise);
        }
    }
    return picture;
}

TEST(PictureTest, ReadsWhatWasWrittenWithEachFilter) {
    const files::TemporaryFolder folder;
    const Picture written = Varied();
    constexpr const char* filters[] = {"none", "sub", "up", "average", "paeth"};
    for (int filter = 0; filter < std::ssize(filters); ++filter) {
        // The index is the PNG filter type itself, so the order of the names matters. The setting
        // is global to this file, hence the reset to -1, the writer's own choice, after the loop.
        stbi_write_force_png_filter = filter;
        const auto file = folder.Path() / fmt::format("{}.png", filters[filter]);
        ASSERT_TRUE(stbi_write_png(file.c_str(), width, height, 4, written.pixels.data(), width * 4));
        const std::optional<Picture> read = Picture::ReadPng(file);
        ASSERT_TRUE(read) << filters[filter];
        EXPECT_EQ(std::pair(read->width, read->height), std::pair(width, height)) << filters[filter];
        EXPECT_TRUE(read->pixels == written.pixels) << filters[filter];
    }
    stbi_write_force_png_filter = -1;
}

TEST(PictureTest, RefusesWhatIsNotWholeRgba) {
    const files::TemporaryFolder folder;
    const Picture written = Varied();
    const auto rgb = folder.Path() / "rgb.png";
    // A valid file, but with three channels. The pixels hold four bytes each, so there is data
    // enough for the narrower rows.
    ASSERT_TRUE(stbi_write_png(rgb.c_str(), width, height, 3, written.pixels.data(), width * 3));
    EXPECT_FALSE(Picture::ReadPng(rgb));

    const auto whole = folder.Path() / "whole.png";
    ASSERT_TRUE(written.WritePng(whole));
    const std::string content = files::Read(whole).value();
    const auto cut = folder.Path() / "cut.png";
    // Half of the content keeps the header intact, so the fault shows only in the data that
    // follows.
    ASSERT_TRUE(files::Write(cut, std::string_view(content).substr(0, content.size() / 2)));
    EXPECT_FALSE(Picture::ReadPng(cut));
    EXPECT_FALSE(Picture::ReadPng(folder.Path() / "absent.png"));
}

}  // namespace
