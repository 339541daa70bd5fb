#include "engine/render/island/ShoreMap.h"

#include "engine/mesh/Model.h"

namespace {

/// Beyond the beach, past the last band of the water.
constexpr float margin = 11;
/// At this distance there is foam, whatever the waves do.
constexpr float foamDistance = 0.18f;
/// How much narrower the bands are around a rock than along the shore.
constexpr float propSteepness = 3.5f;
/// Metres by which a rock's reach is widened, so that rounding cannot leave out a cell that it changes.
constexpr float cellSlack = 0.01f;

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

/// The cells of the map, row and column, whose centres may lie within `reach` of the ground point.
std::pair<glm::ivec2, glm::ivec2> CellsAround(const ShoreMap& map, Vec2 point, float reach) {
    const auto cellOf = [&](Vec2 place) {
        const Vec2 cell = glm::floor((place - map.area.min) / map.area.Size() * float{ShoreMap::side});
        return glm::clamp(glm::ivec2(cell), 0, ShoreMap::side - 1);
    };
    return {cellOf(point - reach), cellOf(point + reach)};
}

/// `highest` is at least every distance in the map: farther out, where the ring would be higher still, it is not drawn.
void RingWithFoam(ShoreMap& map, const IslandDefinition::Prop& prop, const Bounds& bounds, float highest) {
    constexpr float flatRim = 0.15f;
    const Vec2 radii = ToGround(bounds.Size()) * (prop.scale / 2);
    const Quat toModel = Euler(0, -prop.heading, 0);
    const float smallest = std::min(radii.x, radii.y), largest = std::max(radii.x, radii.y);
    // The ring rises past `highest` where its distance outside the ellipse passes this.
    const float outsideReach = (highest - foamDistance) / propSteepness + flatRim;
    const float reach = largest * (1 + std::max(outsideReach, 0.0f) / smallest) +
                        Length(ToGround(bounds.Center() * prop.scale)) + cellSlack;
    const auto [least, most] = CellsAround(map, ToGround(prop.position), reach);
    for (int row = least.y; row <= most.y; ++row) {
        for (int column = least.x; column <= most.x; ++column) {
            const int cell = row * ShoreMap::side + column;
            const Vec3 local =
                toModel * (FromGround(CellCenter(map, cell)) - prop.position) - bounds.Center() * prop.scale;
            const float outside = (Length(ToGround(local) / radii) - 1) * smallest;
            map.distances[cell] =
                std::min(map.distances[cell], foamDistance + std::max(outside - flatRim, 0.0f) * propSteepness);
        }
    }
}

}  // namespace

ShoreMap BuildShoreMap(const IslandDefinition& island) {
    ShoreMap map{island.Extent(island.beachWidth + margin)};
    for (int cell = 0; cell < ShoreMap::side * ShoreMap::side; ++cell) {
        map.distances.push_back(DistanceFromWaterline(island, CellCenter(map, cell)));
    }
    Soften(map.distances);
    const float highest = std::ranges::max(map.distances);
    for (const IslandDefinition::Prop& prop : island.props) {
        const Model* model = prop.position.y < 0 ? Models().Find(prop.model) : nullptr;
        if (model) RingWithFoam(map, prop, model->mesh.bounds, highest);
    }
    return map;
}
