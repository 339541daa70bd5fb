#pragma once

#include <vector>

#include "engine/math/Vector.h"

/// Three numbers over time: a smooth path through its keys that never overshoots them.
class KeyCurve {
public:
    struct Key {
        float time;
        Vec3 value;
        Vec3 slope{0};
    };

    /// Needs at least one key, in rising time. With a `period` it repeats, and the last key leads back to the first,
    /// unless they are a whole period apart (a wheel goes from 0 to 360). With 0 it eases into its ends and holds them.
    KeyCurve(std::vector<Key> keys, float period);

    Vec3 At(float time) const;
    /// Each value multiplied by `factors`, and all of it `delay` seconds later.
    KeyCurve Changed(Vec3 factors, float delay) const;

private:
    std::vector<Key> keys;
    float period;
};
