#include <numbers>

#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "game/enemies/ArenaTest.h"
#include "support/ScreenExtent.h"

namespace {

/// As large as a boss's stomp, far enough ahead of the soldier to be left alone by those who stand on it.
constexpr float radius = 3;
constexpr Vec3 ahead{0, 0, 7};
/// Around the warning's edge, shoulder to shoulder.
constexpr int crowd = 9;
/// The rim lies within its outer tenth; its middle is looked at.
constexpr float rimMiddle = 0.96f;
constexpr int looks = 90;
/// Of the looks along the rim, at least this share must find it.
constexpr float leastSeen = 0.95f;
/// The crowd must hide at least this share of the ground under the rim, or it tests nothing.
constexpr float leastCovered = 0.1f;

class WarningSight : public ArenaTest {
protected:
    static Vec3 OnRim(Vec3 center, int look) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(look) / looks;
        return center + Vec3(std::sin(angle), 0, std::cos(angle)) * (radius * rimMiddle);
    }

    /// Of the looks along the rim, the share at which the two pictures differ, at the pixel or one beside it.
    static float ShareDiffering(const Picture& one, const Picture& other, Vec3 center) {
        int differing = 0;
        for (int look = 0; look < looks; ++look) {
            const Vec2 pixel = PixelFromTop(OnRim(center, look));
            bool differs = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    differs =
                        differs || PixelChange(one, other, ToInt(pixel.x) + dx, ToInt(pixel.y) + dy) > standingOut;
                }
            }
            differing += differs;
        }
        return static_cast<float>(differing) / looks;
    }

    static void ShowCrowd(const std::vector<Ref<Enemy>>& figures, bool isShown) {
        for (const Ref<Enemy>& figure : figures) {
            for (const Ref<ModelRenderer>& model : figure->node().FindAllInChildren<ModelRenderer>())
                model->material.thinning = isShown ? 1 : 0;
        }
    }
};

}  // namespace

// A crowd stands on the edge of a warning. The edge is still seen all round, over the figures too, so that a player
// knows where the blow will land while the ground there is hidden.
TEST_F(WarningSight, ItsRimIsSeenOverTheFiguresThatStandOnIt) {
    const Vec3 center = Hero().node().Position() + ahead;
    std::vector<Ref<Enemy>> figures;
    for (int i = 0; i < crowd; ++i) {
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", OnRim(center, i * looks / crowd));
        zombie.canFollowPlayer = false;
        figures.emplace_back(zombie);
    }
    DangerZoneController& warning = Gameplay().SpawnDangerZone(center, 30, radius);
    RunSeconds(1);

    const Picture shown = game.Shot();
    warning.node().SetActive(false);
    const Picture withoutWarning = game.Shot();
    ShowCrowd(figures, false);
    const Picture withoutCrowd = game.Shot();
    ShowCrowd(figures, true);

    EXPECT_GE(ShareDiffering(withoutWarning, withoutCrowd, center), leastCovered) << "the crowd hides no rim";
    EXPECT_GE(ShareDiffering(shown, withoutWarning, center), leastSeen);
}
