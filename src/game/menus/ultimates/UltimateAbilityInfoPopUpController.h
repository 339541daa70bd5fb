#pragma once

#include "engine/ui/controls/Button.h"
#include "game/core/economy/UltimateData.h"
#include "game/menus/ultimates/UltimateSheet.h"

class ParticleEffect;
class UltimateAbilityDisplay;
class UltimateAbilityShopController;

/// One ultimate ability in detail, and the only place where it is unlocked, leveled and ranked up. The abilities'
/// screen opens it on the main canvas.
class UltimateAbilityInfoPopUpController : public Behaviour {
public:
    static inline const Vec2 bgDeltaSizeUnlocked{350, 370}, bgDeltaSizeLocked{350, 170};
    static inline const Vec2 glowDeltaSizeUnlocked{512, 512}, glowDeltaSizeLocked{512, 330};

    Ref<Button> closeButton, bgButton, unlockButton, upgradeButton, rankUpButton;
    /// Holds the preview, or a question mark.
    Ref<Node> ultiEffectSpot;
    /// The card.
    Ref<Node> content;
    UltimateSheet sheet;
    Ref<Label> ultimateDescLocked;
    Ref<Image> bg, containerBg, glow;
    Ref<ParticleEffect> rankUpVfx, levelUpVfx;
    Template flyingStar;

    // Set by the opener; the last two may stay empty.
    PlayerUltiType bindedUltimateAbility = PlayerUltiType::None;
    Ref<UltimateAbilityDisplay> bindedAbilityDisplay;
    Ref<UltimateAbilityShopController> shopUi;

    void UnlockButtonOnClick();
    void UpgradeButtonOnClick();
    void RankUpButtonOnClick();
    void Close() { Destroy(node()); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Appear()); }

    const UltimateAbility& Ability() const;
    bool IsChapterReached() const;

    // Looks
    Routine Appear();
    void ShowOwned();
    void ShowLocked();
    void ShowUnlocking();
    void ShowDetails(bool isOwned) const;
    void Bump(float growSeconds, float settleSeconds) const;
    void UpdateButtons() const;
    void UpdateContent() const;
    void InitiateUltimateVfx();
    void RepeatVfx(Node& effect, float interval);

    void UnlockAbility();
};
