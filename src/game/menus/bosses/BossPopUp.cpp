/*
 * Plays the banner that introduces a boss while the run waits. OnCreate hides the parts, takes the
 * game state out of InGame and turns the camera. Play then runs the timed sequence from the first
 * frame, and at its end gives back the canvas, the widgets, the camera and the state.
 */
#include "game/menus/bosses/BossPopUp.h"

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/combat/CharActor.h"
#include "game/enemies/Enemy.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float backgroundAlpha = 0.85f;
constexpr float stripeTravel = 1000;
constexpr float readingSeconds = 1.5f;
constexpr float cameraReturnSeconds = 0.5f;

void TurnCameraToBoss() {
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        // Entries can be null, so that is tested before the enemy is read. With no boss in the
        // list the camera stays as it was.
        if (!actor || !actor->enemy->isBoss) continue;
        RootManager::cameraManager->BindCamera(CameraState::Boss, actor->node());
        RootManager::cameraManager->SwitchCameraTo(CameraState::Boss);
        return;
    }
}

void ShowSoldiersWidgets(bool shown) {
    if (Gameplay().player) Gameplay().ShowPlayerWidgets(shown);
}

}  // namespace

void BossPopUp::OnCreate() {
    for (Node* part : {&stripe1->node(), &stripe2->node(), &bossName->node(), &bossTitle->node()}) {
        part->SetActive(false);
    }
    bg->SetAlpha(0);
    Gameplay().gameState = GameState::MainMenu;
    TurnCameraToBoss();
}

Routine BossPopUp::Play() {
    // At the default 0.6 the waits are 0.3, 0.15, 0.6, 0.3, 1.5 and 0.5 seconds, 3.35 in total.
    const float step = baseStepDuration;
    bossName->SetText(bName);
    // The soldier's bar and dial go away with the run's panels: below the boss, they would peek over the banner.
    Gui().mainCanvas->SetEnabled(false);
    ShowSoldiersWidgets(false);
    tween::Fade(bg, backgroundAlpha, step);
    co_await Seconds(step / 2);

    SlideIn(*stripe1, stripeTravel);
    co_await Seconds(step / 4);
    SlideIn(*stripe2, -stripeTravel);
    co_await Seconds(step);

    bossName->node().SetActive(true);
    tween::Scale(bossName->node(), 1, step).From(0.5f);
    tween::Fade(bossName, 1, step).From(0);
    co_await Seconds(step / 2);

    bossTitle->node().SetActive(true);
    tween::Type(bossTitle, bTitle, step).From(0).Eased(Ease::Linear);
    tween::Fade(bossTitle, 1, step / 2).From(0);
    // The title types itself during this wait: at a step of 0.6 it stands complete for the last
    // 0.9 seconds.
    co_await Seconds(readingSeconds);

    Gui().mainCanvas->SetEnabled(true);
    ShowSoldiersWidgets(true);
    RootManager::cameraManager->SwitchCameraTo(CameraState::Default);
    tween::Fade(fade, 0, cameraReturnSeconds);
    co_await Seconds(cameraReturnSeconds);
    Destroy(node());
    Gameplay().gameState = GameState::InGame;
}

void BossPopUp::SlideIn(Image& stripe, float from) const {
    Node& node = stripe.node();
    node.SetActive(true);
    tween::Fade(stripe, 1, baseStepDuration).From(0);
    // The layout's own x is the goal, read before the tween moves it: with a rest of 0 the first
    // stripe comes from 1000 and the second from -1000.
    const float rest = node.LocalPosition().x;
    tween::LocalMove(node, tween::Axis::X, rest, baseStepDuration).From(rest + from);
}
