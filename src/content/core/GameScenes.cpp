#include "content/core/GameScenes.h"

#include "content/core/Banners.h"
#include "content/core/ManagerHolder.h"
#include "content/core/TitleView.h"
#include "content/kit/Kit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/save/SaveFailureNotice.h"
#include "game/core/startup/LoadingScreenView.h"

namespace {

/// The managers bring their own camera a frame before the scene changes, when it has nothing to show yet.
class KeepsTheView : public Behaviour {
    void OnLateFrame() override {
        auto& camera = node().Get<Camera>();
        if (Camera::Main() == &camera) return;
        camera.SetEnabled(false);
        camera.SetEnabled(true);
    }
};

void BuildLoadingScene(Node& root) {
    root.AddChild("RemoteConfigsLoader").Add<RemoteConfigsLoader>();
    root.AddChild("SaveFailureNotice").Add<SaveFailureNotice>().banner = Template("Banner", BuildSaveFailureBanner);
    auto& controller = root.Add<Quarro::LoadingController>();
    controller.ManagerInitializer = Template("Managers", BuildManagerHolder);

    Node& canvas = AddTitleView(root);
    root.FindChild("Camera")->Add<KeepsTheView>();
    auto& view = canvas.Add<LoadingScreenView>();
    view._controller = controller;
    view._loadingBar = kit::Track(canvas, palette::yellow, at::Bottom({460, 44}, {0, 70}));
    kit::Label(canvas, "Loading...", TextStyle::Button, {.at = at::Bottom({460, 40}, {0, 120})});
}

// TODO: the cameras, the light and the canvases of the menus and the run, in place of the title.
void BuildMainScene(Node& root) {
    AddTitleView(root);
}

}  // namespace

void AddGameScenes() {
    Service<Scenes>().Add(Template("LoadingScene", BuildLoadingScene));
    Service<Scenes>().Add(Template("MainScene", BuildMainScene));
}
