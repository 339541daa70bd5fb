#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "support/RunTest.h"

namespace {

/// Chapter 1's hut stands in the lower left of its first zone, at about (-4.2, -2.0); its back lies near z = -0.9.
constexpr Vec3 behindTheHut{-4.2f, 0, -0.45f};
/// The middle of the same zone, with nothing between the soldier and the camera.
constexpr Vec3 inTheOpen{0, 0, -0.45f};
/// Longer than the camera takes to catch up with him.
constexpr double settleSeconds = 1.5;
/// A change of a pixel's red, green or blue by more than this counts.
constexpr float seenChange = 0.04f;

/// In chapter 1 with all of its base bought, before a wave.
class DressingSight : public RunTest {
protected:
    void SetUp() override {
        PutProgress({.chapter = 1, .level = 3, .expandZones = NewSharedList<int>({101, 102, 103})});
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
        const Vec2 size = Service<Screen>().size;
        Rect seen{size, Vec2(0)};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z);
            const Vec3 pixel = Camera::Main()->WorldToScreen(point);
            seen.min = glm::min(seen.min, Vec2(pixel.x, size.y - pixel.y));
            seen.max = glm::max(seen.max, Vec2(pixel.x, size.y - pixel.y));
        }
        return seen.Intersection({Vec2(0), size});
    }
};

}  // namespace

// The hut's roof would hide most of a soldier who stands close behind it, all but his helmet, gun and hit-point bar.
// It thins out instead, as scenery does, and he shows through it about as much as in the open.
TEST_F(DressingSight, TheSoldierBehindTheHutShowsThroughItsRoof) {
    const int open = SoldierPixelsSeenAt(inTheOpen);
    ASSERT_GT(open, 1000);
    EXPECT_GT(SoldierPixelsSeenAt(behindTheHut), open * 9 / 10) << open << " in the open";
}
