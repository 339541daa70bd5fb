#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/core/save/PlayerData.h"
#include "game/enemies/EnemySkinController.h"

class CharInteractor;
class PetController;
class RangedEnemy;
class SpriteRenderer;
struct ItemPresentable;

enum class InteractZoneType { UpgradeBase, HireSoldier, BuyLoot, ShopVendor, BuyPet };

/// A marked square of the base that sells something other than ground and turrets. It shows the goods, prices them and
/// hands them over; its popup takes the money. Part of the level.
class InteractZoneController : public Behaviour {
public:
    /// Saved.
    int uid = 0;
    Ref<SpriteRenderer> bg;
    InteractZoneType zoneType = InteractZoneType::UpgradeBase;

    /// The soldier guards the spot from a tower, instead of following the player.
    bool isPetStatic = false;
    EnemySkin skin = EnemySkin::Sas;
    Ref<Node> petSpawnPoint;
    std::vector<Ref<Node>> enableWhenBought;

    PetType petType = PetType::Drone;
    BulletEffect upgradeEffect = BulletEffect::None;
    int upgradeLevel = 1;

    /// On show, and then hired.
    Ref<RangedEnemy> enemy;
    /// Only while it is on show.
    Ref<PetController> pet;
    bool isBought = false;
    /// It was bought before the last restart.
    bool startCompleted = false;
    /// While the player stands on it.
    Ref<CharInteractor> interactedBy;

    bool IsSoldOnce() const {
        return zoneType != InteractZoneType::UpgradeBase && zoneType != InteractZoneType::ShopVendor;
    }
    /// The catalogue's row of what a loot zone sells; null when it has nothing.
    const ItemPresentable* GroundItem() const;

    int Price() const;
    /// From that level to the next, before rounding.
    static int PriceForUpgradeBase(int level);
    static int MaxBaseUpgradeLevel();

    void SpawnSoldier();
    void SoldierBought();
    /// Replaces a hired follower who has died, or heals one who lives.
    void RestoreFollower();
    void PetBought();
    /// The drone on show becomes the player's, in place of the one he has, with the effects of his saved one. It is
    /// saved as his, but not in the infinite wave, whose purchases last only for its chapter.
    void HandOverPet();
    void ItemBought();

    void IsPlayerOnIt(bool playerOnIt) const;
    /// Dims the square, or lights it again.
    void InteractSquareVisuals(bool active) const;

private:
    void OnFirstFrame() override;

    float UnroundedPrice() const;
    void RestorePurchase();
    void SpawnPet();
    void ShowSoldierSoon();
    /// Its popup closes as if the player had stepped off.
    void DismissPlayer() const;
    void HideChildren() const;
    /// For the rest of the chapter.
    void Withdraw() const;
};
