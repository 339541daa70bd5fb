/*
 * Shows the player's ammunition during a fight and keeps the display at a fixed offset from the
 * player. Wave events switch it through Active; the reload methods share one tween handle, and
 * cancelling or finishing a reload fills the ring again.
 */
#include "game/combat/widgets/AmmoDisplayController.h"

#include "engine/render/sprites/RingRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/combat/Player.h"
#include "game/combat/widgets/WaveWidget.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr Vec3 besidePlayer{1.75f, 1.3f, 0};
/// The ring is done a little before the gun is.
constexpr float ringLeadSeconds = 0.2f;

}  // namespace

void AmmoDisplayController::OnEnable() {
    Gameplay().OnWaveStartEvent.Subscribe(*this, [this] { Active(true); });
    Gameplay().OnWaveEndEvent.Subscribe(*this, [this] { Active(false); });
}

void AmmoDisplayController::OnDisable() {
    StopFollowingWaves(*this);
}

void AmmoDisplayController::OnFirstFrame() {
    // A boss level shows the display at once, without waiting for a wave to start; elsewhere this
    // hides it until one does.
    Active(RootManager::levelManager->isBossLevel());
}

void AmmoDisplayController::OnLateFrame() {
    if (const Ref<Player> player = Gameplay().player) node().SetPosition(player->node().DrawPosition() + besidePlayer);
}

void AmmoDisplayController::Active(bool active) {
    ShowWaveWidget(node(), active, RootManager::uiManager->options.inGameAmmoDisplayEnabled);
}

void AmmoDisplayController::UpdateAmmo(int currentAmmo) {
    ammo->SetText(std::to_string(currentAmmo));
}

void AmmoDisplayController::SetMaxAmmo(int count) {
    ammoCount = count;
    UpdateAmmo(count);
}

void AmmoDisplayController::ReloadStart(float reloadDuration) {
    // Refills the ring, so that a restarted reload runs down from full. A duration of 1.5 seconds
    // empties it in 1.3, after which ReloadFinish restores both ring and count.
    ReloadCancel();
    reloadAnimation =
        tween::Fill(reloadVisual, 0, reloadDuration - ringLeadSeconds).Eased(Ease::Linear).OnComplete([this] {
            ReloadFinish();
        });
}

void AmmoDisplayController::ReloadCancel() {
    reloadAnimation.Kill();
    reloadVisual->SetFillAmount(1);
}

void AmmoDisplayController::ResetAmmoCounter() {
    ReloadCancel();
    UpdateAmmo(ammoCount);
}
