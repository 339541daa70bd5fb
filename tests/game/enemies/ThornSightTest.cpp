#include "BossTest.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "support/ScreenExtent.h"

namespace {

/// A wood at night, with the base's pale floor about the start point: the Thornvine's own island.
constexpr int thornvineChapter = 10;
/// Around a thorn's middle, in meters: a little more than it is drawn.
constexpr float thornReach = 1.2f;
/// Beyond the boss's leaves and arms, in meters.
constexpr float clearOfBoss = 4.5f;
/// On the authored screen, a thorn in flight is seen as a shape of at least this many such pixels, on the dark ground
/// and on the floor alike. A few may pass behind the hut or a tree.
constexpr int leastPixels = 550;

class ThornSight : public BossTest {
protected:
    void SetUp() override {
        PutProgress({.chapter = thornvineChapter});
        BossTest::SetUp();
    }

    /// Shown or not, the thorns' models and trails.
    static void ShowThorns(bool isShown) {
        for (const Ref<EnemyProjectile>& thorn : Shots()) {
            for (const Ref<ModelRenderer>& model : thorn->node().FindAllInChildren<ModelRenderer>())
                model->material.thinning = isShown ? 1 : 0;
            for (const Ref<ParticleEffect>& trail : thorn->node().FindAllInChildren<ParticleEffect>())
                trail->SetEnabled(isShown);
        }
    }

    /// Of each thorn that has left the boss and is wholly on the screen, how many pixels about it stand out from what
    /// lies beneath.
    std::vector<int> PixelsStandingOut(const Boss& boss) {
        ShowThorns(true);
        const Picture with = game.Shot();
        ShowThorns(false);
        const Picture without = game.Shot();
        ShowThorns(true);
        std::vector<int> seen;
        const Vec2 screen = Service<Screen>().size;
        for (const Ref<EnemyProjectile>& thorn : Shots()) {
            const Vec3 middle = thorn->node().Position();
            if (Distance(Flat(middle), Flat(boss.node().Position())) < clearOfBoss) continue;
            const Vec2 centre = PixelFromTop(middle);
            const float radius = Distance(PixelFromTop(middle + axis::right * thornReach), centre);
            if (glm::any(glm::lessThan(centre - radius, Vec2(0))) ||
                glm::any(glm::greaterThan(centre + radius, screen)))
                continue;
            int count = 0;
            for (int y = ToInt(centre.y - radius); y < ToInt(centre.y + radius); ++y) {
                for (int x = ToInt(centre.x - radius); x < ToInt(centre.x + radius); ++x) {
                    count += PixelChange(with, without, x, y) > standingOut;
                }
            }
            seen.push_back(count);
        }
        return seen;
    }
};

}  // namespace

// The Thornvine's rings fly out over the dark wood and the base's pale floor. Each thorn is seen from afar as a bold
// shape of its own, whatever it crosses, and not as a speck that the ground swallows.
TEST_F(ThornSight, EachThornOfARingStandsOutFromTheGroundItCrosses) {
    Boss& boss = SpawnBoss("Thornvine", {2}, Hero().node().Position() + Vec3(0, 0, 8));
    AwaitStart(boss);
    SecondsUntil([] { return Shots().size() >= 36; });
    // Some of the first ring have reached the floor, and the others are over the wood.
    RunSeconds(0.8f);
    const std::vector<int> seen = PixelsStandingOut(boss);
    ASSERT_GE(seen.size(), 12);
    const auto bold = std::ranges::count_if(seen, [](int pixels) { return pixels >= leastPixels; });
    EXPECT_GE(bold * 4, std::ssize(seen) * 3) << bold << " of " << seen.size();
}
