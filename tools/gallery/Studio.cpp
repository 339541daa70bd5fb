/*
 * Takes pictures without a window and tiles them into contact sheets. A sheet is one scene seen by
 * an orthographic camera: each cell's subject is built on a shared floor under its part of the
 * picture, while its label and flat drawing are kept as an overlay. Drawing the picture triggers
 * the screen pass, whose handler lays the overlays on top, so they must be filled during the build
 * and stay valid until the picture is done.
 */
#include "gallery/Studio.h"

#include <fmt/format.h>

#include "engine/mesh/MeshBuilder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/QuadBatch.h"
#include "engine/render/text/TextLayout.h"

namespace {

constexpr float cellSize = Studio::subjectSize * 1.45f;
/// Where in its cell a subject stands, as a share of the height.
constexpr float standHeight = 0.22f;
constexpr float labelHeight = 28;
constexpr float cameraDistance = 150;

Model MakeFloor() {
    constexpr float reach = 200;
    MeshBuilder builder;
    builder.Add(
        shapes::Patch(std::array<Vec2, 4>{{{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}}}),
        {.hasOutline = false});
    return {.name = "Floor", .mesh = builder.Build()};
}

// A sheet is `rows` cells high, and the picture's shape gives the width. Backing off along the
// view direction keeps the world's origin in the middle of the picture.
void AimAtSheet(Camera& camera, float pitch, int rows) {
    camera.isOrthographic = true;
    camera.orthographicHalfHeight = rows * cellSize / 2;
    camera.node().SetLocalEuler({pitch, 0, 0});
    camera.node().SetPosition(camera.node().Forward() * -cameraDistance);
}

Vec3 FloorUnder(const Camera& camera, Vec2 pixel) {
    const Ray ray = camera.ScreenRay(pixel);
    // Goes along the ray to height zero, so the camera has to look down: a level ray would divide
    // by zero.
    return ray.At(-ray.origin.y / ray.direction.y);
}

/// Outlines grow with the picture's width, which for a sheet is many times a figure's usual share of the screen.
void ThinOutlines(const Node& root, const SheetLayout& layout) {
    // With 8 columns the factor is 3.2 / 8 = 0.4.
    constexpr float cellsAcrossScreen = 3.2f;
    for (const auto& renderer : root.FindAllInChildren<ModelRenderer>()) {
        renderer->material.outlineWidth *= cellsAcrossScreen / layout.columns;
    }
}

}  // namespace

Studio::Studio(std::filesystem::path folder) : folder(std::move(folder)), floor(MakeFloor()) {
    Service<Renderer>().On(Pass::Screen, [this](const View& view) { DrawOverlays(view); });
}

void Studio::WriteSheets(const std::string& name, const SheetLayout& layout, const std::vector<Cell>& cells) {
    const std::size_t perSheet = static_cast<std::size_t>(layout.columns) * layout.rows;
    // 100 cells at 48 a sheet make sheets of 48, 48 and 4; no cells make no file.
    for (std::size_t first = 0; first < cells.size(); first += perSheet) {
        WriteSheet(fmt::format("{}-{}", name, first / perSheet + 1), layout,
                   std::span(cells).subspan(first, std::min(perSheet, cells.size() - first)));
    }
}

void Studio::WritePicture(const std::string& name, Vec2 size, const std::function<void(Node&, Camera&)>& build) {
    Service<Screen>().size = size;
    Node& root = CreateNode(name);
    build(root, root.AddChild("Camera").Add<Camera>());
    const std::filesystem::path file = folder / (name + ".png");
    if (Service<Renderer>().DrawPicture().WritePng(file)) {
        fmt::print("{}\n", file.string());
    } else {
        Log::Error("cannot write {}", file.string());
    }
    // The overlays point to the caller's cells and belong to this picture alone.
    overlays.clear();
    Destroy(root);
    engine.Frame();
}

void Studio::Run(float seconds) {
    constexpr int framesPerSecond = 60;
    for (int frame = 0; frame < RoundToInt(seconds * framesPerSecond); ++frame) {
        clock.Advance(1.0 / framesPerSecond);
        engine.Frame();
    }
}

void Studio::WriteSheet(const std::string& name, const SheetLayout& layout, std::span<const Cell> cells) {
    const int count = static_cast<int>(cells.size());
    // Rounded up: 10 cells in 8 columns take (10 + 7) / 8 = 2 rows.
    const int rows = (count + layout.columns - 1) / layout.columns;
    WritePicture(name, Vec2(layout.columns, rows) * layout.cellPixels, [&](Node& root, Camera& camera) {
        AimAtSheet(camera, layout.pitch, rows);
        AddModel(root.AddChild("Floor"), floor).material = {.tint = layout.floor, .isGround = true};
        for (int i = 0; i < count; ++i) {
            // Pixels count upward from the bottom, so the first row gets the highest corner: in
            // two rows of 240, cell 0 starts at y = 240 and cell 8 at 0.
            const Vec2 corner = Vec2(i % layout.columns, rows - 1 - i / layout.columns) * layout.cellPixels;
            overlays.push_back({&cells[i], {corner, corner + layout.cellPixels}});
            const Vec3 place = FloorUnder(camera, corner + Vec2(0.5f, standHeight) * layout.cellPixels);
            if (cells[i].build) cells[i].build(root.AddChild(cells[i].label, place));
        }
        // After the builds, since it changes only models that are already there.
        ThinOutlines(root, layout);
    });
}

void Studio::DrawOverlays(const View& view) const {
    constexpr float margin = 6;
    auto& batch = Service<QuadBatch>();
    batch.Begin(view.viewProjection);
    TextLayout label;
    label.SetFormat({.size = 19, .leastSize = 9});
    for (const auto& [cell, area] : overlays) {
        if (cell->draw) cell->draw(batch, {area.min + Vec2(margin, labelHeight), area.max - margin});
        label.SetText(cell->label);
        label.SetBox({area.min + Vec2(margin, 0), {area.max.x - margin, area.min.y + labelHeight}});
        label.Draw(batch);
    }
    batch.Flush();
}
