#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "support/RunTest.h"
#include "support/ScreenExtent.h"

namespace {

/// Where the soldier stands close behind something of the base, with the camera beyond it, before a wave.
struct Cover {
    std::string_view what;
    int chapter;
    std::vector<int> zonesBought;
    std::vector<int> soldiersHired;
    std::vector<TurretProgress> turretsBuilt;
    Vec3 behind;
};

const Cover covers[] = {
    // Chapter 1's hut stands in the lower left of its first zone, at about (-4.2, -2.0); its back lies near z = -0.9.
    {"Hut", 1, {101, 102, 103}, {}, {}, {-4.2f, 0, -0.45f}},
    // Chapter 7's tent, 2.1 high, at about (4.2, -2.0), with its back near z = -0.85: it would cover his legs.
    {"Tent", 7, {101}, {}, {}, {4.2f, 0, -0.45f}},
    // The tower that zone 103 holds at about (7.75, -4.5), 1.7 across, and the hired soldier on its deck, who stands
    // above it to 4.6.
    {"Tower", 7, {101, 103}, {9}, {}, {7.75f, 0, -3.2f}},
    // Chapter 1's first turret, at about (-4.3, 4.3) in the far corner of the first zone: its head, from 1.2 to 2.2
    // high, would hide all of him but his helmet.
    {"Turret", 1, {101}, {}, {{1, 1}}, {-4.3f, 0, 5.5f}},
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.what;
}

/// The middle of the first zone, with nothing between the soldier and the camera.
constexpr Vec3 inTheOpen{0, 0, -0.45f};
/// Longer than the camera takes to catch up with him.
constexpr double settleSeconds = 1.5;
/// A change of a pixel's red, green or blue by more than this counts.
constexpr float seenChange = 0.04f;

class DressingSight : public RunTest, public testing::WithParamInterface<Cover> {
protected:
    void SetUp() override {
        const Cover& cover = GetParam();
        PutProgress({.chapter = cover.chapter,
                     .level = 3,
                     .expandZones = NewSharedList<int>(cover.zonesBought),
                     .hireZones = NewSharedList<int>(cover.soldiersHired),
                     .turretZones = NewSharedList<TurretProgress>(cover.turretsBuilt)});
        LaunchIntoRun();
    }

    /// How many pixels of the soldier's figure the camera shows when he stands there: those that change when his
    /// models are taken away, but not his shadow.
    int SoldierPixelsSeenAt(Vec3 spot) {
        Hero().node().SetPosition(spot);
        RunSeconds(settleSeconds);
        const Picture with = game.Shot();
        const Rect figure = OnScreen(Hero().actor->renderer.front()->WorldBounds());
        const std::vector<Ref<ModelRenderer>> parts = Hero().node().FindAllInChildren<ModelRenderer>();
        for (const Ref<ModelRenderer>& part : parts) part->material.thinning = 0;
        const Picture without = game.Shot();
        for (const Ref<ModelRenderer>& part : parts) part->material.thinning = 1;
        int seen = 0;
        for (int y = ToInt(figure.min.y); y < ToInt(figure.max.y); ++y) {
            for (int x = ToInt(figure.min.x); x < ToInt(figure.max.x); ++x) {
                const Vec4 change = glm::abs(with.At(x, y).ToVec4() - without.At(x, y).ToVec4());
                seen += std::max({change.x, change.y, change.z}) > seenChange;
            }
        }
        return seen;
    }

    /// In pixels from the top left, within the picture.
    static Rect OnScreen(const Bounds& bounds) {
        ScreenExtent extent;
        extent.See(bounds);
        return extent.Seen().Intersection({Vec2(0), Service<Screen>().size});
    }
};

}  // namespace

// Close behind them, the hut's roof would hide all of him but his helmet, gun and hit-point bar, the tent his legs, a
// tower's soldier nearly all of him and a turret's head his body. They thin out instead, as scenery does, and he shows
// through about as much as in the open.
TEST_P(DressingSight, TheSoldierShowsThroughWhatStandsBeforeHim) {
    const int open = SoldierPixelsSeenAt(inTheOpen);
    ASSERT_GT(open, 1000);
    EXPECT_GT(SoldierPixelsSeenAt(GetParam().behind), open * 9 / 10) << open << " in the open";
}

INSTANTIATE_TEST_SUITE_P(Base, DressingSight, testing::ValuesIn(covers),
                         [](const testing::TestParamInfo<Cover>& info) { return std::string(info.param.what); });
