/*
 * Runs the offers made by the base squares under the player: expansion zones, turret spots and
 * interact zones. Squares are remembered in the order he stepped on them, but one at a time is
 * offered. Offer closes the previous offer and opens the next through Confirm, which acts at once
 * in normal play and after a countdown in the infinite wave. Leaving the offered square closes its
 * offer and falls back to the latest other square that still has something to offer.
 */
#include <ranges>

#include "game/base/BaseRules.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretInteractPopUpController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/widgets/ProgressController.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr Vec3 ringOffset{1.5f, 2, 0};
constexpr Vec3 abovePlayer{0, 2.5f, 0};
constexpr Vec3 behindZone{0, 2.5f, 3.5f};
constexpr int instalments = 10;
constexpr int lastUpgradableTurretLevel = 2;

bool IsInfinite() {
    return GameplayManager::isInfiniteWaveActive();
}

template <class Popup, class Subject>
Popup& OpenPopup(std::string_view name, Vec3 position, Subject& subject, const CharActor& player) {
    auto& popup = Instantiate<Popup>(Gameplay().prefabs[name], {Gameplay().world.Get(), position});
    popup.SetUp(subject);
    // EndInteraction brings the button back, so whatever closes the popup has to go through it.
    RootManager::uiManager->StartButton(false);
    // The infinite wave has no breaks in which to shop.
    if (IsInfinite() && !player.isDead()) GameplayManager::PauseGame(true);
    return popup;
}

bool IsBaseSquare(const Node& node) {
    return node.HasTag("ExpandZone") || node.HasTag("TurretSpawner") || node.HasTag("InteractZone");
}

/// Takes `square` out of `squares`, and any that no longer exists.
void Remove(std::vector<Ref<Node>>& squares, const Node& square) {
    std::erase_if(squares, [&square](const Ref<Node>& each) { return !each || each.Get() == &square; });
}

}  // namespace

void CharInteractor::EnterBaseZone(Node& zone) {
    if (!IsBaseSquare(zone)) return;
    // Taking the square out first avoids duplicates and makes it the latest: with A and B
    // underfoot, entering A again gives B, A.
    Remove(squaresUnderfoot, zone);
    squaresUnderfoot.emplace_back(zone);
    Offer(zone);
}

bool CharInteractor::Ignores(Node& square) const {
    // EnterBaseZone has already recorded the square by now, so one ignored during a wave can still
    // be offered later by OfferSquareUnderfoot.
    if (Gameplay().isWaveActive && !IsInfinite()) return true;
    if (square.HasTag("TurretSpawner")) {
        const TurretSpawner& spot = square.Get<TurretSpawner>();
        return IsInfinite() && spot.turret && spot.turret->turretLevel > lastUpgradableTurretLevel;
    }
    if (square.HasTag("InteractZone")) {
        const InteractZoneController& zone = square.Get<InteractZoneController>();
        return zone.isBought && zone.IsSoldOnce();
    }
    return false;
}

void CharInteractor::Offer(Node& square) {
    // Returns before CloseOffer, so stepping on an ignored square leaves the open offer alone.
    if (Ignores(square)) return;
    CloseOffer();
    // Set before the countdown starts, so that CloseOffer can also end an offer that has not been
    // confirmed yet.
    offeredSquare = square;
    if (square.HasTag("ExpandZone")) {
        EnterExpandZone(*square.Get<ExpandZoneInteractController>().expandZone);
    } else if (square.HasTag("TurretSpawner")) {
        EnterTurretSpot(square.Get<TurretSpawner>());
    } else {
        EnterInteractZone(square.Get<InteractZoneController>());
    }
}

void CharInteractor::EnterExpandZone(ExpandController& zone) {
    currentExpandZone = zone;
    // In the infinite wave the full price must be at hand, or no countdown starts. Normal play
    // accepts less, because the zone is paid for in instalments.
    if (IsInfinite() && !CanPay(zone.zoneUnlockCost)) return;
    Confirm(zone.node(), [this, &zone] {
        // Marks that the zone was told of the player, so ForgetExpandZone reports his leaving just
        // when his arrival was reported.
        inExpandZoneInteract = true;
        if (zone.interactController) zone.interactController->IsPlayerOnIt(true);
        RootManager::uiManager->StartButton(false);
        // In normal play no popup opens here; PayToUnlockExpandZone takes the money while he
        // stands on the zone.
        if (!IsInfinite() || actor->isDead()) return;
        currentPopupInteract =
            OpenPopup<InteractPopUpController>("ZoneInteractPopUp", node().Position() + abovePlayer, zone, *actor);
    });
}

void CharInteractor::EnterTurretSpot(TurretSpawner& spot) {
    Confirm(spot.node(), [this, &spot] {
        CloseTurretPopup();
        spot.IsPlayerOnIt(true);
        currentTurretInteract = OpenPopup<TurretInteractPopUpController>(
            "TurretInteractPopUp", spot.node().Position() + behindZone, spot, *actor);
    });
}

void CharInteractor::EnterInteractZone(InteractZoneController& zone) {
    Confirm(zone.node(), [this, &zone] {
        CloseZonePopup();
        zone.IsPlayerOnIt(true);
        zone.interactedBy = *this;
        currentZoneInteract = zone;
        currentPopupInteract =
            OpenPopup<InteractPopUpController>("ZoneInteractPopUp", zone.node().Position() + behindZone, zone, *actor);
    });
}

// `interact` holds plain references to the zone and this interactor, so it must not run once
// either is gone.
void CharInteractor::Confirm(Ref<Node> zone, std::function<void()> interact) {
    if (!IsInfinite()) {
        interact();
        return;
    }
    progressController->StartProgress(interactProgressDuration, 360, 0, [self = Ref(*this), zone, interact] {
        // Either may have been destroyed during the countdown.
        if (self && zone) interact();
    });
}

void CharInteractor::UpdateProgressController() {
    if (progressController) progressController->node().SetPosition(actor->centerPosition->DrawPosition() + ringOffset);
}

// Called each frame by CharAttacker, so the delay flag is what sets the pace: one instalment per
// moneyTransferDelay.
void CharInteractor::PayToUnlockExpandZone() {
    if (!inExpandZoneInteract || !currentExpandZone || currentExpandZone->wallsGenerated || IsInfinite()) return;
    // Rounded down to a whole number: a cost of 250 gives steps of 25, and so does 255.
    const int step = currentExpandZone->zoneUnlockCost / instalments;
    if (moneyTransferOnDelay || !CanPay(step)) return;
    currentExpandZone->PayToUnlock(step);
    moneyTransferOnDelay = true;
    CallAfter(*this, [this] { moneyTransferOnDelay = false; }, moneyTransferDelay);
}

void CharInteractor::LeaveBaseZone(const Node& zone) {
    if (!IsBaseSquare(zone)) return;
    Remove(squaresUnderfoot, zone);
    // Stepping off a neighbouring square leaves open what this one offers.
    if (offeredSquare.Get() != &zone) return;
    // The old offer has to be closed first, as OfferSquareUnderfoot does nothing while one stands.
    CloseOffer();
    OfferSquareUnderfoot();
}

void CharInteractor::CloseOffer() {
    const Ref<Node> square = std::exchange(offeredSquare, nullptr);
    if (!square) return;
    if (square->HasTag("ExpandZone")) {
        ForgetExpandZone();
        CloseZonePopup();
    } else if (square->HasTag("TurretSpawner")) {
        CloseTurretPopup();
    } else {
        CloseZonePopup();
        ForgetInteractZone();
    }
    EndInteraction();
}

void CharInteractor::OfferSquareUnderfoot() {
    if (offeredSquare) return;
    // Latest square first. Inactive and ignored ones are passed over but stay in the list.
    for (const Ref<Node>& square : std::views::reverse(squaresUnderfoot)) {
        if (square && square->IsActive() && !Ignores(*square)) {
            Offer(*square);
            return;
        }
    }
}

// After this, the object touched last can trigger again without being left first. Squares that
// were destroyed or switched off are dropped.
void CharInteractor::ForgetTrigger() {
    activeTriggerObject = nullptr;
    std::erase_if(squaresUnderfoot, [](const Ref<Node>& square) { return !square || !square->IsActive(); });
}

// Closes whatever is open without asking which square offered it; each step copes with having
// nothing to close. The squares underfoot stay recorded, but none is offered again here.
void CharInteractor::CloseAllPopups() {
    offeredSquare = nullptr;
    ForgetExpandZone();
    CloseZonePopup();
    CloseTurretPopup();
    ForgetInteractZone();
    EndInteraction();
}

void CharInteractor::CloseZonePopup() {
    if (const auto popup = std::exchange(currentPopupInteract, nullptr)) Destroy(popup->node());
}

void CharInteractor::CloseTurretPopup() {
    const auto popup = std::exchange(currentTurretInteract, nullptr);
    if (!popup) return;
    // The spawner is reached through the popup, so it is told before the popup is destroyed.
    if (popup->activeTurretSpawner) popup->activeTurretSpawner->IsPlayerOnIt(false);
    Destroy(popup->node());
}

void CharInteractor::ForgetExpandZone() {
    const auto zone = std::exchange(currentExpandZone, nullptr);
    // The exchange stands first in the condition so that the flag is cleared even if the zone no
    // longer exists.
    if (std::exchange(inExpandZoneInteract, false) && zone && zone->interactController) {
        zone->interactController->IsPlayerOnIt(false);
    }
}

void CharInteractor::ForgetInteractZone() {
    const auto zone = std::exchange(currentZoneInteract, nullptr);
    if (!zone) return;
    zone->IsPlayerOnIt(false);
    zone->interactedBy = nullptr;
}

void CharInteractor::EndInteraction() {
    RootManager::uiManager->StartButton(true);
    if (progressController) progressController->EndProgress();
}
