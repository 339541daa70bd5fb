#pragma once

#include "game/base/ExpandController.h"
#include "game/base/turrets/TurretInteractPopUpController.h"

class CharInteractor;

// The places in the base on which the player buys something, and their popups, as far as `CharInteractor` uses them.
//
// TODO: give each of these classes its behaviour and a header of its own.

/// The square on which an expansion is paid for.
class ExpandZoneInteractController : public Behaviour {
public:
    Ref<ExpandController> expandZone;
};

enum class InteractZoneType { UpgradeBase, HireSoldier, BuyLoot, ShopVendor, BuyPet };

class InteractZoneController : public Behaviour {
public:
    InteractZoneType zoneType = InteractZoneType::UpgradeBase;
    bool isBought = false;
    Ref<CharInteractor> interactedBy;

    void IsPlayerOnIt(bool /*isOnIt*/) {}
};

class InteractPopUpController : public Behaviour {
public:
    void SetUp(ExpandController&) {}
    void SetUp(InteractZoneController&) {}
};
