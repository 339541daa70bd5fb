#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/run/Level.h"
#include "support/RunTest.h"

namespace {

/// Islands that draw the same boss, at full size and smaller.
constexpr int fullSizeChapter = 1;
constexpr int smallerChapter = 11;
constexpr std::string_view bossName = "Behemoth";
constexpr float riseSeconds = 4;

/// How one boss stands once it has risen, in meters above its feet.
struct Stance {
    float drawnTop = 0;
    float barHeight = 0;
    float hitTop = 0;
    float centerHeight = 0;
    float size = 1;
};

class BossSize : public RunTest {
protected:
    Stance StanceOn(int chapter, std::string_view name = bossName) {
        PutPlayerWhoHasReached(chapter, {600, 1200});
        PutProgress({.chapter = chapter});
        LaunchIntoRun();
        Waves().SpawnInGameBoss(name);
        RunFrames(2);
        Enemy* boss = nullptr;
        for (const Ref<CharActor>& actor : Gameplay().enemies) {
            if (actor->enemy && actor->enemy->isInGameBoss) boss = actor->enemy.Get();
        }
        EXPECT_NE(boss, nullptr);
        if (!boss) return {};
        const Ref<Enemy> held(*boss);
        RunSeconds(riseSeconds);
        EXPECT_TRUE(held);
        if (!held) return {};
        const float feet = held->node().Position().y;
        Stance stance{.size = Gameplay().levelSettings->bossSize};
        for (const Ref<ModelRenderer>& renderer : held->actor->renderer) {
            stance.drawnTop = std::max(stance.drawnTop, renderer->WorldBounds().max.y - feet);
        }
        stance.barHeight = held->actor->hpBarController->node().Position().y - feet;
        stance.hitTop = held->node().Get<Collider>().WorldBounds().max.y - feet;
        stance.centerHeight = held->actor->centerPosition->Position().y - feet;
        return stance;
    }
};

// An island that draws its boss smaller draws all of it smaller: its hit-point bar floats as near its head, the
// bullets that pass over it do not burst on the air above it, and turrets aim at the middle of what is drawn.
TEST_F(BossSize, ASmallerBossKeepsItsBarAndHitAreaToWhatIsDrawn) {
    const Stance full = StanceOn(fullSizeChapter);
    const Stance small = StanceOn(smallerChapter);
    ASSERT_EQ(full.size, 1);
    ASSERT_LT(small.size, 1);
    EXPECT_NEAR(small.drawnTop, full.drawnTop * small.size, 0.05f);
    EXPECT_NEAR(small.barHeight, full.barHeight * small.size, 0.05f);
    EXPECT_NEAR(small.hitTop, full.hitTop * small.size, 0.05f);
    EXPECT_NEAR(small.centerHeight, full.centerHeight * small.size, 0.05f);
}

}  // namespace
