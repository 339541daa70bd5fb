#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Bullet;
class CharActor;
class ExpandController;
class InteractPopUpController;
class InteractZoneController;
class ProgressController;
class TurretInteractPopUpController;
class TurretSpawner;

/// Turns what a character touches into hits, loot and, for the player, the base's popups. On the node of its body. Its
/// source files are in actor/.
class CharInteractor : public Behaviour {
public:
    float interactProgressDuration = 0.7f;
    /// The ring that confirms an interaction in the infinite-wave mode; only the player has one.
    Ref<ProgressController> progressController;
    Ref<CharActor> actor;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    // The base, for the player

    bool inExpandZoneInteract = false;
    Ref<ExpandController> currentExpandZone;
    Ref<TurretInteractPopUpController> currentTurretInteract;
    Ref<InteractPopUpController> currentPopupInteract;
    Ref<InteractZoneController> currentZoneInteract;
    float moneyTransferDelay = 0.1f;

    // To be called every frame.
    void PayToUnlockExpandZone();
    void UpdateProgressController();

    bool IsAnyPopupActive() const { return currentTurretInteract || currentPopupInteract; }
    void CloseAllPopups();
    /// For triggers that have been switched off under the character: they never tell of the exit, and without this
    /// their return would pass for a repeat of the same entry.
    void ForgetTrigger();
    /// Between waves, opens what the square that the player stands on offers, unless something is open already.
    void OfferSquareUnderfoot();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void PlayerTouched(Node& object);
    void HitByBullet(Bullet& bullet);

    void EnterBaseZone(Node& zone);
    void LeaveBaseZone(const Node& zone);
    bool Ignores(Node& square) const;
    void Offer(Node& square);
    void CloseOffer();
    void EnterExpandZone(ExpandController& zone);
    void EnterTurretSpot(TurretSpawner& spot);
    void EnterInteractZone(InteractZoneController& zone);
    void Confirm(Ref<Node> zone, std::function<void()> interact);
    void CloseZonePopup();
    void CloseTurretPopup();
    void ForgetExpandZone();
    void ForgetInteractZone();
    void EndInteraction();

    Ref<Node> activeCollisionObject;
    Ref<Node> activeTriggerObject;
    /// The base's squares that the player stands on, the last entered last. Squares side by side can be stood on
    /// together, and only one of them is offered at a time.
    std::vector<Ref<Node>> squaresUnderfoot;
    /// The one whose interaction is open.
    Ref<Node> offeredSquare;
    bool moneyTransferOnDelay = false;
};
