#include <cmath>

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

using HeartSight = RunTest;

TEST_F(HeartSight, NothingOnAnyIslandStandsOnTheHeartOrHidesItFromTheMenusView) {
    const Vec2 front = Normalized(ToGround(towardMenuCamera));
    const float rise = towardMenuCamera.y / Length(ToGround(towardMenuCamera));
    for (const std::string& name : Islands().Names()) {
        const AssetValue& level = *Islands().Source().Find(name);
        if (!level.Has("props") || !level["props"].Has("HealthPickUp")) continue;
        for (const Vec2& heart : level["props"].GetList<Vec2>("HealthPickUp")) {
            for (const IslandDefinition::Prop& prop : Islands().Find(name)->props) {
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
        }
    }
}

}  // namespace
