#pragma once

#include <vector>

#include "engine/render/sprites/Sprite.h"
#include "game/base/Turret.h"

class SpriteRenderer;
class WorldText;

/// A square of the base on which one type of turret is bought and upgraded. Part of the level; it owns its turret.
class TurretSpawner : public Behaviour {
public:
    /// Its key in the saved progress.
    int uid = 0;
    TurretType turretTypeForThis = TurretType::Bullet;
    Ref<Turret> turret;
    bool isBought = false;

    /// What the turret stands on. It may be turned, while the square stays as it is.
    Ref<Node> mount;
    Ref<SpriteRenderer> bg;
    /// Shown until it is bought.
    Ref<WorldText> title;
    /// Shown from then on.
    Ref<WorldText> upgradeInteract;
    /// 1 across at scale 1.
    Ref<Node> rangeIndicator;
    Sprite starActive;
    std::vector<Ref<SpriteRenderer>> stars;

    /// Builds the turret, or replaces it. The spot need not have been active yet.
    void Bought(int level, bool fromSave);
    /// Of the next level.
    int Price() const;
    static int PriceFor(int level);

    /// Dims an empty spot that is not `active`.
    void InteractSquareVisuals(bool active);
    void IsPlayerOnIt(bool playerOnIt);

private:
    void OnFirstFrame() override;

    Turret& AddTurret(TurretType turretType, int level);
    void ShowTurretStars(int starAmount);
};
