#include <cmath>

#include "content/base/BaseLayout.h"
#include "engine/mesh/Model.h"
#include "engine/render/island/Island.h"
#include "support/RunTest.h"

namespace {

/// The menu's camera looks at the island from the front right and low, over the heart's near side; the run's looks
/// straight down the island from high up, and sees over what stands before the heart.
constexpr Vec3 towardMenuCamera{12, 36, -49};
/// Where the heart floats.
constexpr float heartHeight = 1;
/// The ring that the heart turns in, and room about it.
constexpr float ringRadius = 2;
/// The ring drawn under the heart, and half a wall's thickness: the walls of a zone stand on the edge of its area.
constexpr float drawnRingRadius = 1.45f;
constexpr float wallHalfThickness = 0.25f;

/// The parameter is the chapter.
class HeartSight : public RunTest, public testing::WithParamInterface<int> {
protected:
    std::string LevelName() const { return "Chapter" + std::to_string(GetParam()); }

    std::vector<Vec2> Hearts() const {
        const AssetValue& level = *Islands().Source().Find(LevelName());
        if (!level.Has("props") || !level["props"].Has("HealthPickUp")) return {};
        return level["props"].GetList<Vec2>("HealthPickUp");
    }
};

TEST_P(HeartSight, NothingOnTheIslandStandsOnTheHeartOrHidesItFromTheMenusView) {
    const Vec2 front = Normalized(ToGround(towardMenuCamera));
    const float rise = towardMenuCamera.y / Length(ToGround(towardMenuCamera));
    const std::string name = LevelName();
    const IslandDefinition& island = *Islands().Find(name);
    const BaseLayout base = BaseLayout::Parse((*Islands().Source().Find(name))["base"], island);
    for (const Vec2& heart : Hearts()) {
        for (const IslandDefinition::Prop& prop : island.props) {
            const Vec2 offset = ToGround(prop.position) - heart;
            const float ahead = Dot(offset, front);
            const float aside = std::abs(offset.x * front.y - offset.y * front.x);
            const float top = Models().Find(prop.model)->mesh.bounds.max.y * prop.scale;
            const bool isInTheRing = Length(offset) < ringRadius;
            const bool isInTheWay = ahead > 0 && aside < ringRadius && top > heartHeight + rise * ahead;
            EXPECT_FALSE(isInTheRing || isInTheWay)
                << name << ": a " << prop.model << " at [" << prop.position.x << ", " << prop.position.z
                << "] hides the heart at [" << heart.x << ", " << heart.y << "]";
        }
        // Nor will a wall, once the base has grown.
        for (const BaseLayout::Zone& zone : base.zones) {
            const Vec2 nearest = glm::clamp(heart, zone.area.min, zone.area.max);
            EXPECT_GT(Distance(heart, nearest), drawnRingRadius + wallHalfThickness) << "zone " << zone.id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, HeartSight, testing::Range(1, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());

}  // namespace
