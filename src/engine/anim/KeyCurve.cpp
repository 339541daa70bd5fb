/*
 * Joins keys by cubic Hermite pieces. The constructor works out a slope for each inner key, and
 * for the seam of a repeating curve, so that `At` need only find the piece and evaluate it.
 */
#include "engine/anim/KeyCurve.h"

namespace {

Vec3 SlopeBetween(const KeyCurve::Key& from, const KeyCurve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, and level at a turning point: together they rule out overshoot.
Vec3 SlopeAtKey(Vec3 in, Vec3 out) {
    Vec3 slope(0);
    for (int i = 0; i < 3; ++i) {
        // Slopes of 1 and 3 give 1.5. The test also keeps the divisor from being zero.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

}  // namespace

KeyCurve::KeyCurve(std::vector<Key> givenKeys, float period) : keys(std::move(givenKeys)), period(period) {
    if (keys.size() == 1) return;
    const bool repeats = period > 0;
    // Closes the loop: keys at 0 and 0.5 with period 1 gain one at 1 that has the first key's
    // value.
    if (repeats && keys.back().time < keys[0].time + period) keys.push_back({keys[0].time + period, keys[0].value});
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        keys[i].slope = SlopeAtKey(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    }
    if (!repeats) return;
    // The first and last keys are the same moment, so they share one slope and the seam does not
    // show.
    keys[0].slope = SlopeAtKey(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
    keys[last].slope = keys[0].slope;
}

Vec3 KeyCurve::At(float time) const {
    if (keys.size() == 1) return keys[0].value;
    if (period > 0) time = keys[0].time + Repeat(time - keys[0].time, period);
    // Finds the first key strictly later than `time`, so `span` is above zero even if two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per second, hence the factor `span`.
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
           (from.slope * rest - next->slope * t) * (span * t * rest);
}

KeyCurve KeyCurve::Changed(Vec3 factors, float delay) const {
    KeyCurve changed = *this;
    for (Key& key : changed.keys) key = {key.time + delay, key.value * factors, key.slope * factors};
    return changed;
}
