#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "game/enemies/ArenaTest.h"
#include "game/run/scenery/LevelUpEffectController.h"

namespace {

/// Half way through its swell the ghost is at its most opaque.
constexpr float ghostAtItsPeak = 0.5f;
/// A pixel darkened by this much shows a line, not a pale glow.
constexpr float darkened = 0.1f;
/// Its rim and fill lighten all it covers; a few pixels at its edges may blend a little darker.
constexpr float mostDarkenedShare = 0.02f;

float Brightness(const Picture& picture, int x, int y) {
    const Vec4 colour = picture.At(x, y).ToVec4();
    return (colour.x + colour.y + colour.z) / 3;
}

}  // namespace

// The soldier's pale ghost that swells out of him at a level-up is a glow: it draws no dark lines over the ground,
// its parts' edges included.
TEST_F(ArenaTest, TheLevelUpGhostOnlyLightensWhatItCovers) {
    Node& effect = Gameplay().Spawn("LevelUpEffectNew", Hero().node().Position());
    RunSeconds(ghostAtItsPeak);
    ModelRenderer& ghost = *effect.Get<LevelUpEffectController>().fadeInMaterial;
    const Picture withGhost = game.Shot();
    const float opacity = ghost.material.opacity;
    ghost.material.opacity = 0;
    const Picture withoutGhost = game.Shot();
    ghost.material.opacity = opacity;

    int covered = 0, darker = 0;
    ForEachPixel([&](int x, int y) {
        if (PixelChange(withGhost, withoutGhost, x, y) <= darkened) return;
        ++covered;
        darker += Brightness(withGhost, x, y) < Brightness(withoutGhost, x, y) - darkened;
    });
    ASSERT_GT(covered, 500) << "the ghost is on the screen";
    EXPECT_LE(darker, mostDarkenedShare * static_cast<float>(covered)) << darker << " of its " << covered << " pixels";
}
