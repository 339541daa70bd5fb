#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/enemies/ArenaTest.h"

namespace {

/// The bubble's fill is faint, so its tint over him is looked for with this much.
constexpr float tinted = 0.03f;
/// The bubble is wider and taller than he is, so its front lies over all of him. Its faint fill leaves a few of his
/// colours nearly as they were, but it shows on at least this share of him.
constexpr float leastTinted = 0.5f;

class ShieldSight : public ArenaTest {
protected:
    static void ShowShield(bool isShown) { Hero().actor->shield->shieldVfx->SetEnabled(isShown); }
};

}  // namespace

// The immunity shield is a bubble around the soldier, not a disc behind him: drawing him over the effects that he
// stands in leaves his own bubble in front of him.
TEST_F(ShieldSight, TheSoldiersOwnBubbleLiesOverHim) {
    Hero().actor->GainImmunityShield(true);
    Hero().actor->shield->StartShield();
    RunSeconds(0.5f);
    const Picture shielded = game.Shot();
    ShowShield(false);
    const Picture bare = game.Shot();
    ShowHero(false);
    const Picture withoutHero = game.Shot();
    ShowHero(true);
    ShowShield(true);

    int own = 0, covered = 0;
    ForEachPixel([&](int x, int y) {
        if (PixelChange(bare, withoutHero, x, y) <= standingOut) return;
        ++own;
        covered += PixelChange(shielded, bare, x, y) > tinted;
    });
    ASSERT_GT(own, 500) << "the soldier is on the screen";
    EXPECT_GE(covered, leastTinted * static_cast<float>(own)) << covered << " of his " << own << " pixels";
}
