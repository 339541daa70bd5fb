#include "content/core/GameScenes.h"

#include "content/core/Banners.h"
#include "content/core/ManagerHolder.h"
#include "content/core/TitleView.h"
#include "content/kit/Kit.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/ScreenStill.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/save/SaveFailureNotice.h"
#include "game/core/startup/LoadingScreenView.h"

namespace {

void BuildLoadingScene(Node& root, float barStart) {
    root.AddChild("RemoteConfigsLoader").Add<RemoteConfigsLoader>();
    root.AddChild("SaveFailureNotice").Add<SaveFailureNotice>().banner = Template("Banner", BuildSaveFailureBanner);
    auto& controller = root.Add<Quarro::LoadingController>();
    controller.ManagerInitializer = Template("Managers", BuildManagerHolder);

    Node& canvas = AddTitleView(root);
    auto& view = canvas.Add<LoadingScreenView>();
    view._controller = controller;
    // The web page shows the same bar and label at the same places while the game downloads (`page.css`).
    view._loadingBar = kit::Track(canvas, palette::yellow, at::Bottom({460, 44}, {0, 70}), barStart);
    kit::Label(canvas, "Loading...", TextStyle::Button, {.at = at::Bottom({460, 40}, {0, 120})});
    // The interface's cover shows the last picture of this scene as it takes over. Every one is kept: the frame in
    // which the interface comes may never be drawn, when the frames run late.
    AddRect(canvas, "LastPicture").node().Add<KeepsScreen>();
}

// The managers, which outlive every scene, bring the cameras and the interface and build the world.
void BuildMainScene(Node&) {}

}  // namespace

void AddGameScenes(float barStart) {
    Service<Scenes>().Add(Template("LoadingScene", [barStart](Node& root) { BuildLoadingScene(root, barStart); }));
    Service<Scenes>().Add(Template("MainScene", BuildMainScene));
}
