#include "content/core/GameScenes.h"

#include "content/core/ManagerHolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/startup/LoadingController.h"

namespace {

void BuildLoadingScene(Node& root) {
    root.AddChild("RemoteConfigsLoader").Add<RemoteConfigsLoader>();
    auto& controller = root.Add<Quarro::LoadingController>();
    controller.ManagerInitializer = Template("Managers", BuildManagerHolder);
}

void BuildMainScene(Node&) {}

}  // namespace

void AddGameScenes() {
    Service<Scenes>().Add(Template("LoadingScene", BuildLoadingScene));
    Service<Scenes>().Add(Template("MainScene", BuildMainScene));
}
