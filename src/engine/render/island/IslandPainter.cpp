/*
 * Draws the island at the back of the roster in two steps, first the land mesh and then a flat
 * square for beach and sea. `Build` makes the meshes and the shore map from the definition, and
 * `Draw` calls it only when the definition has changed or the land is not ready. The land must go
 * first: it writes its depth untested, and the sea is then tested against it.
 */
#include "engine/render/island/IslandPainter.h"

#include "engine/render/Roster.h"
#include "engine/render/island/Island.h"
#include "engine/render/island/LandMesh.h"
#include "engine/render/island/ShoreMap.h"
#include "engine/render/models/ShadowMap.h"

namespace {

constexpr float seaReach = 400;
/// All of the water's motions repeat after this long.
constexpr float tideSeconds = 200 * pi;

}  // namespace

IslandPainter::IslandPainter()
    : land({sizeof(LandMesh::Vertex),
            {{3, AttributeType::Float, 0}, {4, AttributeType::UnitByte, offsetof(LandMesh::Vertex, color)}}}),
      sea({sizeof(Vec3), {{3, AttributeType::Float, 0}}}) {}

void IslandPainter::Build() {
    const LandMesh mesh = BuildLandMesh(*island);
    land.Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices);

    constexpr float y = IslandDefinition::seaLevel, r = seaReach;
    constexpr std::array<Vec3, 4> corners{{{-r, y, -r}, {-r, y, r}, {r, y, r}, {r, y, -r}}};
    sea.Upload(std::as_bytes(std::span(corners)), std::array{0u, 1u, 2u, 0u, 2u, 3u});

    const ShoreMap shore = BuildShoreMap(*island);
    shoreArea = shore.area;
    shoreMap.Create(PixelSize(ShoreMap::side), shore.distances.data(), {PixelFormat::RFloat16});
}

void IslandPainter::Draw(const Stage& stage, bool writesColor) {
    if (Roster<Island>::All().empty()) return;
    const Island& shown = *Roster<Island>::All().back();
    // Stores the new definition while comparing the old one. Pointers are compared, so a
    // definition altered in place would not be built anew.
    if (std::exchange(island, shown.definition) != shown.definition || !land.IsReady()) Build();

    const auto use = [&](Shader& shader) {
        shader.Use();
        shader.Set("viewProjection", stage.view.viewProjection);
        shader.Set("origin", shown.node().Position());
        shader.Set("light", stage.lighting.color);
        stage.shadows->Apply(shader);
    };
    use(landShader);
    // Top and paint lie in one plane, where a depth test could not order them; overwriting lets
    // the later triangle win.
    Service<Gpu>().Apply({.depth = Depth::Overwrite, .cull = Cull::Back, .writesColor = writesColor});
    land.Draw();
    use(seaShader);
    DrawSea(writesColor);
}

void IslandPainter::DrawSea(bool writesColor) {
    const IslandDefinition::Palette& palette = island->palette;
    seaShader.Set("shoreMap", shoreMap, 1);
    // The least corner and one over the size: (place - xy) * zw runs from 0 to 1 across the map.
    seaShader.Set("shoreArea", Vec4(shoreArea.min, 1.0f / shoreArea.Size()));
    // Wrapping keeps the float small and thus precise. A wave sin(k * time) runs on without a jump
    // if k is a multiple of 0.01, as 0.01 * 200 pi is one full turn.
    seaShader.Set("time", Repeat(Time::UnscaledNow(), tideSeconds));
    seaShader.Set("sand", palette.sand);
    seaShader.Set("foam", palette.foam);
    seaShader.Set("shallows", palette.water[0]);
    seaShader.Set("water", palette.water[1]);
    seaShader.Set("deep", palette.water[2]);
    Service<Gpu>().Apply({.depth = Depth::TestAndWrite, .writesColor = writesColor});
    sea.Draw();
}
