#include "engine/math/CurveIndex.h"
#include "support/EngineTest.h"

namespace {

/// Every shape that prunes wrongly shows here: a cove whose far side is nearer than the cells around the point, a path
/// that doubles back on itself, and points far out, on corners and on the lines between cells.
TEST(CurveIndex, AnswersExactlyAsTheWholeCurveDoes) {
    const Curve cove = SmoothCurve(std::to_array<Vec2>({{-9, -6}, {9, -6}, {9, 9}, {4, 9}, {3, 1}, {-3, 1}, {-4, 9}}),
                                   CurveEnds::Closed, 0.7f);
    const Curve zigzag = SmoothCurve(std::to_array<Vec2>({{0, 0}, {20, 1}, {1, 2}, {19, 3}}), CurveEnds::Open, 0.5f);
    const std::pair<Curve, CurveEnds> cases[] = {
        {cove, CurveEnds::Closed},
        {zigzag, CurveEnds::Open},
        {{{2, 3}}, CurveEnds::Open},
        {{{-5, 0}, {5, 0}, {0, 0.001f}}, CurveEnds::Closed},
    };
    for (const auto& [curve, ends] : cases) {
        const CurveIndex index(curve, ends);
        std::vector<Vec2> points(curve);
        for (float x = -40; x <= 40; x += 0.37f) {
            for (float y = -40; y <= 40; y += 0.41f) points.emplace_back(x, y);
        }
        int mismatches = 0;
        for (const Vec2& point : points) {
            mismatches += index.Distance(point) != DistanceToCurve(curve, ends, point);
            mismatches += ends == CurveEnds::Closed && index.Contains(point) != LoopContains(curve, point);
        }
        EXPECT_EQ(mismatches, 0) << curve.size() << " points";
    }
}

}  // namespace
