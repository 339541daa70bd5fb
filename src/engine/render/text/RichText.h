#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/sprites/Sprite.h"

/// UTF-8 text with its markup read. Any input is accepted: what is not a well-formed tag is shown as it stands.
///
///   <size=24> <size=80%> </size>       <color=green> <color=#fc9d03> </color>       <link="id"> </link>
///   <sprite="coinimg" index=0>         <sprite name="coinimg">                      <br> or a line feed
struct RichText {
    static constexpr int noLink = -1;

    /// A character or an inline sprite.
    struct Symbol {
        /// 0 for a sprite.
        char32_t code = 0;
        Sprite sprite;
        /// The size is `fixedSize` plus `sizeShare` of the format's.
        float fixedSize = 0;
        float sizeShare = 1;
        /// In place of the text's own.
        std::optional<Color> color;
        /// An index into `links`.
        int link = noLink;
    };

    std::vector<Symbol> symbols;
    std::vector<std::string> links;

    /// Replaces the content, reusing its memory.
    void Parse(std::string_view markup);
};

/// What a reader sees, without tags and sprites.
std::string PlainText(std::string_view markup);
