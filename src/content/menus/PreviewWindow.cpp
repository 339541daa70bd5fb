/*
 * Shows a small stage through a camera of its own inside a UI node. AddTo prepares the node, and
 * OnEnable builds the stage and connects its camera to the CameraView added there.
 */
#include "content/menus/PreviewWindow.h"

#include "engine/ui/graphics/CameraView.h"

namespace {

/// Open ground on every island.
constexpr Vec3 stagePosition{0, 0, 4};

}  // namespace

void PreviewWindow::AddTo(Node& node, const Shot& shot, Template::Builder setStage) {
    UiRect::Of(node).SetPlace(at::Fill());
    node.Add<CameraView>();
    node.Add<PreviewWindow>(shot, std::move(setStage));
}

void PreviewWindow::OnEnable() {
    set = CreateNode("Preview", stagePosition);
    set->SetLayer(Layer::Preview);
    setStage(set->AddChild("Stage"));

    Node& eye = set->AddChild("Camera", shot.target + shot.offset);
    // The camera's position is relative to the set, but LookAt takes a world point, hence the
    // added stagePosition.
    eye.LookAt(stagePosition + shot.target);
    auto& camera = eye.Add<Camera>();
    camera.isMain = false;
    camera.layers = Layer::Preview;
    camera.fieldOfView = shot.fieldOfView;
    node().Get<CameraView>().camera = camera;
}
