#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

/// Names delayed calls so that they can be cancelled and queried: a word, alone or for one object. Every bullet and
/// status effect makes some, so it is two numbers and no text. Default-constructed, it is no tag.
class CallTag {
public:
    constexpr CallTag() = default;
    constexpr CallTag(const char* word) : wordHash(Hash(word)) {}
    CallTag(const std::string& word) : wordHash(Hash(word)) {}
    /// A node and each of its behaviours give different tags.
    CallTag(const Object& object, std::string_view word) : objectId(object.Id()), wordHash(Hash(word)) {}

    constexpr explicit operator bool() const { return *this != CallTag(); }
    constexpr auto operator<=>(const CallTag&) const = default;

private:
    /// 64-bit FNV-1a.
    static constexpr std::uint64_t Hash(std::string_view word) {
        std::uint64_t hash = 0xCBF29CE484222325;
        for (char letter : word) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
        return hash;
    }

    int objectId = 0;
    std::uint64_t wordHash = 0;
};
