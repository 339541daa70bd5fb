#include "engine/render/island/ShoreMap.h"

#include "engine/mesh/Model.h"

namespace {

/// Beyond the beach, past the last band of the water.
constexpr float margin = 11;
/// At this distance there is foam, whatever the waves do.
constexpr float foamDistance = 0.18f;
/// How much narrower the bands are around a rock than along the shore.
constexpr float propSteepness = 3.5f;

Vec2 CellCenter(const ShoreMap& map, int cell) {
    const Vec2 share = (Vec2(cell % ShoreMap::side, cell / ShoreMap::side) + 0.5f) / float{ShoreMap::side};
    return map.area.min + share * map.area.Size();
}

float DistanceFromWaterline(const IslandDefinition& island, Vec2 point) {
    const auto phase = static_cast<float>(island.seed);
    const float swell = std::sin(point.x * 0.31f + phase) * std::cos(point.y * 0.23f + 2 * phase);
    return -island.Inland(point) - island.beachWidth * (1 + 0.25f * swell);
}

/// Rounds the corners that the bands would have in a cove.
void Soften(std::vector<float>& map) {
    constexpr int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        for (const std::size_t step : {1, ShoreMap::side}) {
            const std::vector<float> old = map;
            for (std::size_t i = step; i + step < map.size(); ++i)
                map[i] = (old[i - step] + old[i] + old[i + step]) / 3;
        }
    }
}

void RingWithFoam(ShoreMap& map, const IslandDefinition::Prop& prop, const Bounds& bounds) {
    const Vec2 radii = ToGround(bounds.Size()) * (prop.scale / 2);
    const Quat toModel = Euler(0, -prop.heading, 0);
    for (int cell = 0; cell < std::ssize(map.distances); ++cell) {
        const Vec3 local = toModel * (FromGround(CellCenter(map, cell)) - prop.position) - bounds.Center() * prop.scale;
        const float outside = (Length(ToGround(local) / radii) - 1) * std::min(radii.x, radii.y);
        map.distances[cell] =
            std::min(map.distances[cell], foamDistance + std::max(outside - 0.15f, 0.0f) * propSteepness);
    }
}

}  // namespace

ShoreMap BuildShoreMap(const IslandDefinition& island) {
    ShoreMap map{island.Extent(island.beachWidth + margin)};
    for (int cell = 0; cell < ShoreMap::side * ShoreMap::side; ++cell) {
        map.distances.push_back(DistanceFromWaterline(island, CellCenter(map, cell)));
    }
    Soften(map.distances);
    for (const IslandDefinition::Prop& prop : island.props) {
        const Model* model = prop.position.y < 0 ? Models().Find(prop.model) : nullptr;
        if (model) RingWithFoam(map, prop, model->mesh.bounds);
    }
    return map;
}
