#include "BossTest.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "game/combat/ActorDetector.h"
#include "game/enemies/bosses/PlaguebringerBossController.h"

namespace {

/// A pixel changes when one of its channels changes by that much.
constexpr float changing = 0.3f;
/// Of the soldier's own pixels, the share that his outline's soft edge may blend with what lies behind.
constexpr float edgeShare = 0.1f;
/// The soldier stands this far ahead of the boss, in the middle of its flame.
constexpr float inTheFlame = 4.5f;

class FlameSight : public BossTest {
protected:
    static void ShowFlame(const PlaguebringerBossController& boss, bool isShown) {
        for (const Ref<ParticleEffect>& flame : boss.FlameEffect->FindAllInChildren<ParticleEffect>())
            flame->SetEnabled(isShown);
    }

    static bool Differ(const Picture& a, const Picture& b, int x, int y) { return PixelChange(a, b, x, y) > changing; }
};

}  // namespace

// The boss's flame is a big, bright cloud around whoever stands in it, but the soldier is drawn over it: each of his
// pixels is as it would be without the flame, but for the soft edge of his outline.
TEST_F(FlameSight, TheSoldierInTheBurningFlameIsSeenWhole) {
    auto& boss = static_cast<PlaguebringerBossController&>(
        SpawnBoss("Plaguebringer", {1}, Hero().node().Position() + Vec3(0, 0, inTheFlame)));
    const ActorDetector& detector = boss.FlameEffect->Get<ActorDetector>();
    ASSERT_TRUE(game.RunUntil(
        10, [&] { return detector.node().IsActive() && std::ranges::count(detector.actors, Hero().actor) > 0; }));
    RunSeconds(0.3f);
    const Picture burning = game.Shot();
    ShowFlame(boss, false);
    const Picture withoutFlame = game.Shot();
    ShowHero(false);
    const Picture withoutHero = game.Shot();
    ShowHero(true);
    ShowFlame(boss, true);

    int own = 0, covered = 0, flame = 0;
    ForEachPixel([&](int x, int y) {
        flame += Differ(burning, withoutFlame, x, y);
        if (!Differ(withoutFlame, withoutHero, x, y)) return;
        ++own;
        covered += Differ(burning, withoutFlame, x, y);
    });
    ASSERT_GT(own, 500) << "the soldier is on the screen";
    ASSERT_GT(flame, 2 * own) << "the flame is drawn, and larger than he is";
    EXPECT_LE(covered, edgeShare * static_cast<float>(own)) << covered << " of his " << own << " pixels";
}
