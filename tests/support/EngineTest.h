/*
 * Gives engine tests a fixture that advances a virtual clock by one sixtieth of a second before
 * each engine frame, so runs do not depend on real time. A matcher and a printer for glm vectors
 * make failed comparisons readable.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/LoggedErrors.h"

/// A bare engine on a virtual clock, 60 frames to the second.
class EngineTest : public testing::Test {
protected:
    static constexpr int framesPerSecond = 60;

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / framesPerSecond);
            engine.Frame();
        }
    }
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * framesPerSecond)); }

    // Must stay above the engine, which is constructed from it: members are initialised in
    // declaration order.
    VirtualClock clock;
    Engine engine{clock, 1};
};

/// `EXPECT_THAT(node.Position(), IsNear(Vec3(1, 0, 2)))`.
template <int N>
auto IsNear(glm::vec<N, float> expected, float tolerance = 0.001f) {
    const auto distance = [expected](glm::vec<N, float> actual) { return Length(actual - expected); };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), distance, testing::Le(tolerance));
}

namespace glm {

// Lives in glm's own namespace because GoogleTest finds PrintTo by argument-dependent lookup.
template <int N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm
