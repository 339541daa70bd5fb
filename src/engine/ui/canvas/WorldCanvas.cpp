/*
 * Puts a node's interface subtree among the world's drawables and keeps it listed with `Ui` from
 * enabling until disabling.
 */
#include "engine/ui/canvas/WorldCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasWalk.h"

WorldCanvas::WorldCanvas() {
    ForgoFrameHooks();
    depth = WorldDepth::OnTop;
    facesCamera = true;
}

WorldCanvas& WorldCanvas::AddTo(Node& node, Vec2 size, float scale) {
    node.SetLocalScale(scale);
    UiRect::Of(node).SetSize(size);
    return node.Add<WorldCanvas>();
}

Mat4 WorldCanvas::Pose() const {
    const Camera* camera = Camera::Main();
    // The camera's rotation stands in for the node's own, so the canvas stays parallel to the
    // screen however its node is turned. With no main camera it falls back to the node's matrix.
    if (!facesCamera || !camera) return node().DrawMatrix();
    return Compose(node().DrawPosition(), camera->node().Rotation(), node().WorldScale());
}

void WorldCanvas::Draw(QuadBatch& batch, const View&) {
    DrawCanvas(node(), batch.Matrix(), batch);
}

void WorldCanvas::OnEnable() {
    WorldDrawable::OnEnable();
    Service<Ui>().Add(*this);
}

void WorldCanvas::OnDisable() {
    WorldDrawable::OnDisable();
    Service<Ui>().Remove(*this);
}
