/*
 * Walks a canvas's tree depth first, passing each node's scope down by copy, and maps between a
 * node's plane and the screen's pixels. A node's widgets first change the scope, then are visited
 * with the result, and then its children follow, so parents come before children and earlier
 * siblings before later ones. Drawing is one such walk. The mapping is separate and multiplies the
 * same poses together when it starts from a single node in a world canvas.
 */
#include "engine/ui/canvas/CanvasWalk.h"

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/WorldCanvas.h"

namespace {

/// Room for a cell's badges, glow and pop-in beyond its rectangle.
constexpr float cellOverhang = 40;
constexpr Rect everywhere{Vec2(-infinity), Vec2(infinity)};

Mat4 PoseBelow(const Mat4& parent, const Node& node) {
    const Vec3 position = node.LocalPosition(), scale = node.LocalScale();
    if (node.LocalRotation() != Quat()) return parent * Compose(position, node.LocalRotation(), scale);
    // Without rotation, scaling the axes and moving the origin gives the same matrix as the full
    // product, for less work.
    return {parent[0] * scale.x, parent[1] * scale.y, parent[2] * scale.z, parent * Vec4(position, 1)};
}

/// Where in the node a child must stand to be worth a visit.
Rect WindowForChildren(const UiScope& scope) {
    const Vec2 scale(scope.matrix[0].x, scope.matrix[1].y);
    const bool isUpright = scale.x > 0 && scale.y > 0 && scope.matrix[0].y == 0 && scope.matrix[1].x == 0;
    // The division by scale below holds only for an unrotated, unmirrored matrix; otherwise no
    // child is ruled out.
    if (!scope.clip || !isUpright) return everywhere;
    const Vec2 origin(scope.matrix[3]);
    const float reach = scope.childReach + cellOverhang;
    // With a scale of 0.01, the origin at 0 and a clip from -1 to 1, the clip spans -100 to 100; a
    // child reach of 50 widens that to -190 to 190. An infinite reach lets every child through.
    return {(scope.clip->min - origin) / scale - reach, (scope.clip->max - origin) / scale + reach};
}

class Walk {
public:
    explicit Walk(const WidgetVisitor& visit) : visit(visit) {}

    void Visit(const Node& node, UiScope& scope) {
        // The scratch list is shared by all walks, so each visit uses only the entries from here
        // on and removes them before it goes down to the children.
        const std::size_t first = widgets.size();
        for (Behaviour* behaviour : node.Behaviours()) {
            if (Widget* widget = behaviour->IsLive() ? Widget::From(*behaviour) : nullptr) {
                // All widgets of the node enter before any is visited, so each sees the changes of
                // the others, whatever their order.
                widget->Enter(scope);
                widgets.push_back(widget);
            }
        }
        // Only a picture skips what is fully faded, with all below it; other walks still meet it,
        // since an unseen widget may catch taps.
        const bool isUnseen = scope.isPicture && scope.alpha <= 0;
        for (std::size_t i = first; i < widgets.size() && !isUnseen; ++i) visit(*widgets[i], scope);
        widgets.resize(first);
        if (!isUnseen && node.ChildCount() > 0) VisitChildren(node, scope);
    }

private:
    void VisitChildren(const Node& node, const UiScope& scope) {
        const Rect window = WindowForChildren(scope);
        for (const Node* child : node.Children()) {
            if (!window.Contains(child->LocalPosition()) || !child->IsActiveSelf()) continue;
            if (child->Find<Canvas>() || child->Find<WorldCanvas>()) continue;
            UiScope below = scope;
            below.matrix = PoseBelow(scope.matrix, *child);
            // The reach holds for direct children only, so it must not pass to grandchildren.
            below.childReach = infinity;
            Visit(*child, below);
        }
    }

    const WidgetVisitor& visit;
    /// Scratch space, kept so that a picture allocates nothing.
    static inline std::vector<Widget*> widgets;
};

}  // namespace

void WalkCanvas(const Node& root, const UiScope& scope, const WidgetVisitor& visit) {
    UiScope own = scope;
    Walk(visit).Visit(root, own);
}

void DrawCanvas(const Node& root, const Mat4& pose, QuadBatch& batch) {
    WalkCanvas(root, {.matrix = pose, .isPicture = true}, [&batch](Widget& widget, const UiScope& scope) {
        batch.SetMatrix(scope.matrix);
        batch.SetClip(scope.clip);
        widget.Draw(batch, scope);
    });
    batch.SetClip({});
}

ScreenMapping::ScreenMapping(const Mat4& viewProjection, const Mat4& localToWorld) {
    const Mat4 toClip = viewProjection * localToWorld;
    const Vec2 half = Service<Screen>().size * 0.5f;
    // Folds the step from clip space to pixels into the matrix, before the division by w: on a
    // screen 1000 wide, x 0.5 with w 1 gives (0.5 + 1) * 500 = 750. The z column is dropped
    // because the plane has z 0.
    const auto column = [&](int i) { return Vec3((Vec2(toClip[i]) + toClip[i].w) * half, toClip[i].w); };
    toPixels = {column(0), column(1), column(3)};
}

ScreenMapping ScreenMapping::Of(const Node& node) {
    const WorldCanvas* canvas = node.FindInParents<WorldCanvas>();
    const Camera* camera = Camera::Main();
    if (!canvas || !camera) return {canvasSpace::GetView().viewProjection, node.WorldMatrix()};

    Mat4 withinCanvas(1);
    for (const Node* each = &node; each != &canvas->node(); each = each->Parent()) {
        // Each parent's pose goes on the left. The canvas's own node is left out, as its pose
        // takes that place.
        withinCanvas = PoseBelow(Mat4(1), *each) * withinCanvas;
    }
    return {camera->GetView().viewProjection, canvas->Pose() * withinCanvas};
}

std::optional<Vec2> ScreenMapping::ToLocal(Vec2 pixel) const {
    if (!std::isnormal(glm::determinant(toPixels))) return std::nullopt;
    const Vec3 local = glm::inverse(toPixels) * Vec3(pixel, 1);
    // Here z is 1 / w, negative behind the camera. For the local point (10, 4) with w 2, the
    // inverse gives (5, 2, 0.5), and dividing by 0.5 restores it.
    if (local.z <= 0) return std::nullopt;
    return Vec2(local) / local.z;
}

Rect ScreenMapping::ToScreen(const Rect& local) const {
    Rect box{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 point = toPixels * Vec3(corner, 1);
        // One corner behind the camera is enough for an empty box, since dividing by a negative w
        // would mirror that corner.
        if (point.z <= 0) return {};
        box = {glm::min(box.min, Vec2(point) / point.z), glm::max(box.max, Vec2(point) / point.z)};
    }
    return box;
}
