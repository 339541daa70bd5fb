#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/mesh/Model.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "platform/OffscreenContext.h"

class QuadBatch;

/// One labeled picture of a contact sheet.
struct Cell {
    std::string label;
    /// Builds what is shown in the world, below a node that stands on the floor. What is `Studio::subjectSize` across
    /// fills the cell.
    std::function<void(Node& stand)> build;
    /// Draws what is flat, in pixels.
    std::function<void(QuadBatch& batch, const Rect& area)> draw;
};

struct SheetLayout {
    int columns = 8;
    int rows = 6;
    float cellPixels = 240;
    /// How far the camera looks down, in degrees.
    float pitch = 22;
    Color floor = Color::Hex(0x86D04E);
};

/// An engine without a window that takes pictures into a folder. The gallery owns the only one.
class Studio {
public:
    static constexpr float subjectSize = 3.4f;

    explicit Studio(std::filesystem::path folder);

    /// Writes NAME-1.png, NAME-2.png and so on, as many as the cells fill.
    void WriteSheets(const std::string& name, const SheetLayout& layout, const std::vector<Cell>& cells);
    /// Writes NAME.png of what `build` puts below the root, through the camera as `build` leaves it.
    void WritePicture(const std::string& name, Vec2 size, const std::function<void(Node& root, Camera& camera)>& build);

    /// Lets the scene play, from within a `build`.
    void Run(float seconds);

private:
    struct Overlay {
        const Cell* cell;
        Rect area;
    };

    void WriteSheet(const std::string& name, const SheetLayout& layout, std::span<const Cell> cells);
    void DrawOverlays(const View& view) const;

    std::filesystem::path folder;
    OffscreenContext context{1, 1};
    Model floor;
    VirtualClock clock;
    Engine engine{clock, 1};
    std::vector<Overlay> overlays;
};
