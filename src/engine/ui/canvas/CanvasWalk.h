#pragma once

#include <functional>

#include "engine/ui/Widget.h"

using WidgetVisitor = std::function<void(Widget&, const UiScope&)>;

/// Visits the live widgets of one canvas from back to front. `scope.matrix` is the root's pose. The visitor must not
/// change the tree.
void WalkCanvas(const Node& root, const UiScope& scope, const WidgetVisitor& visit);

/// Leaves the batch without a clip.
void DrawCanvas(const Node& root, const Mat4& pose, QuadBatch& batch);

/// The way between the plane of a node in any canvas and screen pixels.
class ScreenMapping {
public:
    ScreenMapping(const Mat4& viewProjection, const Mat4& localToWorld);
    /// For a node of a screen canvas or of a world canvas.
    static ScreenMapping Of(const Node& node);

    /// Empty when the plane is seen edge-on, scaled to nothing or behind the camera.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;
    /// The box around the rectangle; an empty one when it is behind the camera.
    Rect ToScreen(const Rect& local) const;

private:
    glm::mat3 toPixels;
};
