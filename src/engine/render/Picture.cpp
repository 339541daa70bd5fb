/*
 * Halves pictures, and moves them between memory and PNG files. Writing is left to stb, but
 * reading walks the file's chunks here and has stb only inflate the joined data, straight into the
 * picture's own pixels. The rows are then unfiltered within that same memory and the few spare
 * bytes cut off. A failure at any step gives an empty result, not a partial picture.
 */
#include "engine/render/Picture.h"

#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Files.h"

#pragma clang diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

constexpr int channels = 4;
constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr int eightBits = 8, rgba = 6;

// The order matters: a row's filter byte, 0 to 4, is cast straight to these, and `Unfilter`
// rejects whatever lies past the last.
enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up could be negative and set all the higher bits. The
    // bytes 0, 0, 1, 2 give 258.
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

struct Header {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
};

/// The header and the compressed pixels; empty when the file does not hold a whole PNG.
std::optional<std::pair<Header, std::string>> Chunks(std::string_view file) {
    if (!file.starts_with(signature)) return {};
    std::optional<Header> header;
    std::string compressed;
    // A chunk is a length of 4 bytes, a type of 4, the data, and a checksum of 4; the condition
    // makes sure that length and type can be read.
    for (std::size_t at = signature.size(); at + 8 <= file.size();) {
        const std::size_t length = BigEndian(file.substr(at));
        const std::string_view type = file.substr(at + 4, 4);
        // At least 8 bytes are left here, so the subtraction cannot wrap. A chunk that claims more
        // than the file still holds ends the reading.
        if (file.size() - at - 8 < length + 4) return {};
        const std::string_view data = file.substr(at + 8, length);
        if (type == "IHDR" && data.size() >= 13) {
            header = {.width = static_cast<int>(BigEndian(data)),
                      .height = static_cast<int>(BigEndian(data.substr(4))),
                      .bitDepth = static_cast<std::uint8_t>(data[8]),
                      .colorType = static_cast<std::uint8_t>(data[9]),
                      .interlace = static_cast<std::uint8_t>(data[12])};
        } else if (type == "IDAT") {
            // One compressed stream may be split over several of these chunks, so they are joined
            // in file order before inflating.
            compressed.append(data);
        } else if (type == "IEND") {
            if (!header) return {};
            return std::pair(*header, std::move(compressed));
        }
        at += 8 + length + 4;
    }
    // The file ended before its closing chunk, so it was cut short.
    return {};
}

// Picks the neighbour closest to left + up - upLeft. For 10, 20 and 12 the guess is 18, the
// distances are 8, 2 and 6, and 20 is returned. Ties go to left, then up, as the format demands;
// another order would decode wrong colors.
std::uint8_t Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes the filters of the rows, each of which follows its filter's byte, and moves them to the front so that they
/// follow each other. The row above is always done by then, and is neither overwritten nor read from afterwards.
bool Unfilter(std::span<std::uint8_t> bytes, int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t* source = &bytes[y * (rowBytes + 1)];
        const auto filter = static_cast<Filter>(*source++);
        if (filter > Filter::Paeth) return false;
        // Reading stays y + 1 bytes ahead of writing. With a width of 2, row 1 has its filter byte
        // at 9 and its pixels from 10, and is written from 8.
        std::uint8_t* row = &bytes[y * rowBytes];
        const std::uint8_t* above = y > 0 ? row - rowBytes : nullptr;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // Neighbours are taken from finished output, one whole pixel back, and count as 0
            // outside the picture.
            const int left = i >= channels ? row[i - channels] : 0;
            const int up = above ? above[i] : 0;
            const int upLeft = above && i >= channels ? above[i - channels] : 0;
            int predicted = 0;
            switch (filter) {
                case Filter::None: break;
                case Filter::Sub: predicted = left; break;
                case Filter::Up: predicted = up; break;
                case Filter::Average: predicted = (left + up) / 2; break;
                case Filter::Paeth: predicted = Paeth(left, up, upLeft); break;
            }
            // The sum is meant to wrap at 256: 200 + 100 gives 44.
            row[i] = static_cast<std::uint8_t>(source[i] + predicted);
        }
    }
    return true;
}

}  // namespace

Color Picture::At(int x, int y) const {
    const std::uint32_t pixel = pixels.at(y * width + x);
    // The first channel sits in the lowest byte; 255 becomes 1.
    const auto channel = [pixel](int index) { return static_cast<float>(pixel >> 8 * index & 0xFF) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Picture Picture::Halved() const {
    // Rounds down, so a side of 1 becomes 0 and the result has no pixels.
    Picture half{width / 2, height / 2, {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::size_t corner = static_cast<std::size_t>(2 * y) * width + 2 * x;
            const std::array quad{pixels[corner], pixels[corner + 1], pixels[corner + width],
                                  pixels[corner + width + 1]};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Channels 10, 11, 11, 11 sum to 45 with this, giving 11 where plain division
                // gives 10. The most possible, 1022, still gives 255, so no channel spills into
                // the next.
                std::uint32_t sum = 2;  // rounds to the nearest
                for (const std::uint32_t pixel : quad) sum += pixel >> shift & 0xFF;
                mean |= sum / 4 << shift;
            }
            half.pixels[static_cast<std::size_t>(y) * half.width + x] = mean;
        }
    }
    return half;
}

bool Picture::WritePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), width, height, channels, pixels.data(), width * channels) != 0;
}

std::optional<Picture> Picture::ReadPng(const std::filesystem::path& file) {
    std::optional<std::pair<Header, std::string>> chunks;
    if (const std::optional<std::string> content = files::Read(file)) chunks = Chunks(*content);
    if (!chunks) return {};
    const auto& [header, compressed] = *chunks;
    // A size too large for an int has turned negative in the header, and is refused here too.
    if (header.bitDepth != eightBits || header.colorType != rgba || header.interlace != 0 || header.width <= 0 ||
        header.height <= 0) {
        return {};
    }
    const std::size_t pixelCount = static_cast<std::size_t>(header.width) * header.height;
    const std::size_t filtered = pixelCount * channels + header.height;
    // Has room for one filter byte per row, rounded up to whole pixels: 2 by 2 needs 18 bytes, so
    // 5 pixels, of which 4 remain in the end.
    Picture picture{header.width, header.height, std::vector<std::uint32_t>((filtered + channels - 1) / channels)};
    const std::span bytes(reinterpret_cast<std::uint8_t*>(picture.pixels.data()), filtered);
    const int decoded = stbi_zlib_decode_buffer(reinterpret_cast<char*>(bytes.data()), static_cast<int>(filtered),
                                                compressed.data(), static_cast<int>(compressed.size()));
    // Too few bytes would leave rows unfilled, so the count must match exactly; a failed inflation
    // gives a negative one.
    if (decoded != static_cast<int>(filtered) || !Unfilter(bytes, header.width, header.height)) return {};
    picture.pixels.resize(pixelCount);
    return picture;
}
