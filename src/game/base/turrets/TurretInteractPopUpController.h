#pragma once

#include "game/base/OfferPopUp.h"
#include "game/base/turrets/TurretSpawner.h"

class Image;

/// The offer of a turret spot: the turret's figures, and what its next level adds. It stays open after a purchase.
class TurretInteractPopUpController : public OfferPopUp {
public:
    Ref<TurretSpawner> activeTurretSpawner;

    // Both have a line each for damage, speed and range.
    Ref<Label> currentStats;
    Ref<Label> nextLevelStatDiff;
    Sprite starActive;
    std::vector<Ref<Image>> stars;

    void SetUp(TurretSpawner& turretSpawner);
    void ClosePopUp() override;

private:
    void ShowFigures(TurretType type, int builtLevel) const;
    void ShowTurretStars(int starAmount) const;
    void ButtonOnClick();
};
