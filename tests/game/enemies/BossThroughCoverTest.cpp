#include <functional>

#include "ArenaTest.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "game/run/GameplayManager.h"
#include "support/ScreenExtent.h"

namespace {

constexpr Vec3 bossPlace{0, 0, 11};
/// Its rise and the smoke about it are over by then.
constexpr double risen = 4;
/// In front of the boss as the camera sees it, from its middle: against its front, where a crowd presses and the
/// fence stands.
constexpr float coverAhead = 1.6f;
/// Across the boss's width, shoulder to shoulder.
constexpr std::array<float, 5> coverAcross{-2, -1, 0, 1, 2};
/// A wall's puff is at its fullest a little after it is set off.
constexpr double puffGrowing = 0.12;
/// Faint, but to be followed.
constexpr float faintlySeen = 0.08f;
/// The cover must hide at least this many pixels of the boss, or it tests nothing.
constexpr int leastCovered = 300;

class BossThroughCover : public ArenaTest {
protected:
    /// It does not come on, nor strike the soldier in front of it, once it is disabled.
    static Enemy& StillBoss() {
        Enemy& boss = SpawnEnemy("Behemoth", bossPlace);
        boss.StopBotEntirely();
        return boss;
    }

    static void Show(const Node& figure, bool isShown) {
        for (const Ref<ModelRenderer>& model : figure.FindAllInChildren<ModelRenderer>())
            model->material.thinning = isShown ? 1 : 0;
    }

    static void ShowPuffs(const std::vector<Ref<Node>>& puffs, bool isShown) {
        for (const Ref<Node>& puff : puffs) {
            for (const Ref<ParticleEffect>& effect : puff->FindAllInChildren<ParticleEffect>())
                effect->SetEnabled(isShown);
        }
    }
};

struct Cover {
    const char* what;
    /// Puts it in front of the boss, and gives the way to show or hide it.
    std::function<std::function<void(bool)>(Vec3 front)> place;
    /// Of the pixels where both it and the boss are seen, each alone, the share at which the boss is seen with it. The
    /// boss's own fists and mace are in front of some of them.
    float leastShare, mostShare;
};

}  // namespace

// Zombies crowd before a boss, and the puffs of blows on the fence go up there. The boss still shows faintly through
// them, so that a player can follow it and the blows it winds up. The soldier alone stays wholly in front of it.
TEST_F(BossThroughCover, TheBossShowsThroughTheCrowdAndPuffsInFrontButNotThroughTheSoldier) {
    const Cover covers[] = {
        {"a crowd",
         [](Vec3 front) {
             std::vector<Ref<Node>> crowd;
             for (const float across : coverAcross) {
                 Enemy& zombie = SpawnEnemy("ZombieEnemy1", front + axis::right * across);
                 zombie.StopBotEntirely();
                 crowd.emplace_back(zombie.node());
             }
             return [crowd](bool isShown) {
                 for (const Ref<Node>& zombie : crowd) Show(*zombie, isShown);
             };
         },
         0.9f, 1},
        {"the puffs of blows on the fence",
         [](Vec3 front) {
             std::vector<Ref<Node>> puffs;
             for (const float across : coverAcross) {
                 puffs.emplace_back(Gameplay().SpawnVfx("Poof", front + axis::right * across, 1, {.usePooling = true}));
             }
             return [puffs](bool isShown) { ShowPuffs(puffs, isShown); };
         },
         0.9f, 1},
        {"the soldier",
         [](Vec3 front) {
             Hero().node().SetPosition(front);
             return [](bool isShown) { Show(Hero().node(), isShown); };
         },
         0, 0.1f},
    };
    Enemy& boss = StillBoss();
    RunSeconds(risen);
    boss.SetEnabled(false);
    for (const Cover& cover : covers) {
        const auto show = cover.place(boss.node().Position() - axis::forward * coverAhead);
        RunSeconds(puffGrowing);

        const Picture shown = game.Shot();
        Show(boss.node(), false);
        const Picture withoutBoss = game.Shot();
        show(false);
        const Picture neither = game.Shot();
        Show(boss.node(), true);
        const Picture withoutCover = game.Shot();
        show(true);

        ScreenExtent seen;
        seen.See(boss.actor->renderer.front()->WorldBounds());
        int covered = 0, seenThrough = 0;
        for (int y = ToInt(seen.Seen().min.y); y < ToInt(seen.Seen().max.y); ++y) {
            for (int x = ToInt(seen.Seen().min.x); x < ToInt(seen.Seen().max.x); ++x) {
                const bool isBoss = PixelChange(withoutCover, neither, x, y) > standingOut;
                const bool isCover = PixelChange(withoutBoss, neither, x, y) > standingOut;
                if (!isBoss || !isCover) continue;
                ++covered;
                seenThrough += PixelChange(shown, withoutBoss, x, y) > faintlySeen;
            }
        }
        ASSERT_GE(covered, leastCovered) << cover.what << " hides nothing of the boss";
        const float share = static_cast<float>(seenThrough) / static_cast<float>(covered);
        EXPECT_GE(share, cover.leastShare) << "through " << cover.what << ", of " << covered << " pixels";
        EXPECT_LE(share, cover.mostShare) << "through " << cover.what << ", of " << covered << " pixels";
        show(false);
    }
}

// A boss rises out of the ground and sinks into it when it dies. What of it is under the ground stays hidden there: it
// shows through what stands on the ground, not through the ground itself.
TEST_F(BossThroughCover, NothingOfABossUnderTheGroundShows) {
    /// Below its feet, so that not even a raised fist reaches the surface.
    constexpr float belowReach = 1;
    /// Stray pixels along the edges of the land, where antialiasing mixes what lies on either side.
    constexpr int mostStray = 10;
    Enemy& boss = StillBoss();
    RunSeconds(risen);
    boss.SetEnabled(false);
    // Its shadow on the ground is not what is looked for.
    for (const Ref<ModelRenderer>& model : boss.node().FindAllInChildren<ModelRenderer>())
        model->material.castsShadow = false;
    const Bounds standing = boss.actor->renderer.front()->WorldBounds();
    boss.node().SetPosition(boss.node().Position() - axis::up * (standing.Size().y + belowReach));
    RunFrames(1);

    const Picture buried = game.Shot();
    Show(boss.node(), false);
    const Picture gone = game.Shot();

    ScreenExtent seen;
    seen.See(boss.actor->renderer.front()->WorldBounds());
    int shown = 0;
    for (int y = std::max(0, ToInt(seen.Seen().min.y)); y < std::min(gone.height, ToInt(seen.Seen().max.y)); ++y) {
        for (int x = std::max(0, ToInt(seen.Seen().min.x)); x < std::min(gone.width, ToInt(seen.Seen().max.x)); ++x)
            shown += PixelChange(buried, gone, x, y) > faintlySeen;
    }
    EXPECT_LE(shown, mostStray);
}
