#include "game/ui/GUIManager.h"

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/progress/TalentManager.h"
#include "game/run/GameplayManager.h"
#include "game/shop/chest/UnopenedChests.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr int renderWidth = 600;
constexpr float coverHoldSeconds = 0.4f;
constexpr float coverFadeSeconds = 0.4f;
constexpr float coverRemoveSeconds = 0.01f;
/// In front of the pulse, the joystick and the start button, and behind the tabs' views.
constexpr int topPanelSiblingIndex = 3;

}  // namespace

Vec2 GUIManager::GetSize() const {
    return canvasRect->Size();
}

void GUIManager::OnCreate() {
    LoadOptions();
    RootManager::uiManager = this;
    Service<Screen>().renderWidth = renderWidth;
    Start(LiftCover());
}

void GUIManager::OnFirstFrame() {
    InitTopPanel();
    Gameplay().OnWaveStartEvent.Subscribe(*this, [this] { ShowFooter(false); });
    Gameplay().OnWaveEndEvent.Subscribe(*this, [this] {
        if (GameplayManager::isWaveEndALull()) ShowFooter(true);
    });
    Start(EnterFirstMenu());
}

/// Takes over from the loading scene, and hides the building of the first world.
Routine GUIManager::LiftCover() {
    preLoad->node().SetActive(true);
    co_await RealSeconds(coverHoldSeconds);
    tween::Property(preLoad, &Canvas::Opacity, &Canvas::SetOpacity, 0, coverFadeSeconds).Unscaled().OnComplete([this] {
        Destroy(preLoad->node(), coverRemoveSeconds);
    });
}

Routine GUIManager::EnterFirstMenu() {
    co_await NextFrame();
    SetUIState(UIState::MainMenu);
    // What the last game left untold, after the chests that it left unopened.
    RootManager::talentManager->ShowHeldLevelUp(true);
    UnopenedChests::Resume();
}

void GUIManager::InitTopPanel() {
    topPanelController = Instantiate<TopPanelController>(Gameplay().prefabs["topPanelController"], {.parent = &node()});
    topPanelController->node().SetSiblingIndex(topPanelSiblingIndex);
}
