#pragma once

#include <optional>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/menus/BossLevel.h"

class BossSelectionController;

/// The card of one boss level. The selection screen owns it.
class BossContainer : public Behaviour {
public:
    Ref<Label> bossName, buttonText, hpText, lockedReq;
    Ref<Image> hpBar;
    Ref<Button> enterBossButton;
    /// Covers the card, and takes its taps, until its chapter is reached.
    Ref<Node> locked;
    BossLevel bossLevel;

    void Fill(BossSelectionController& controller, const BossLevel& record);
    /// Nothing when the cooldown is over.
    void SetTimeRemaining(std::optional<int> seconds) const;
    void EnterButtonOnClick();

private:
    void SetHp(float remainingHealthPercent) const;

    Ref<BossSelectionController> selectionController;
};
