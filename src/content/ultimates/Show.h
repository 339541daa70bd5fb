#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"

/// Something that arrives at a spot at a set time. docs/content.md explains each field.
struct Cue {
    float time = 0;
    int count = 1;
    float every = 0;
    Vec3 at;
    float scatter = 0;

    // What is there, and how it comes.
    std::string model;
    float scale = 1;
    float opacity = 1;
    std::optional<Color> glow;
    Vec3 from;
    float flight = 0;
    std::string trail;
    float stay = 0;

    // What happens when it arrives.
    std::string effect;
    float effectScale = 1;
    std::string sound;
    float shake = 0;
};

/// An entry of assets/shows: all that is seen and heard of an ultimate ability in one zone, and none of its rules.
struct Show {
    /// The zone is marked on the ground for `seconds`; a radius of 0 marks nothing.
    float radius = 0;
    float seconds = 0;
    Color color;
    std::vector<Cue> cues;

    static const AssetLibrary<Show>& Library();
};
