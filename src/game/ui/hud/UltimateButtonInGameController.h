#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/save/UltimateSkillsData.h"

class Image;
class Label;
class ParticleEffect;

/// The battle tab's button that casts the equipped ultimate ability during a wave. Kills charge it; the charge lasts
/// from wave to wave and is not saved.
class UltimateButtonInGameController : public Behaviour {
public:
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Slider> progressSlider;
    Ref<Label> countText;
    Ref<ParticleEffect> filledVfx, starsVfx;
    Ref<Node> tutorialFinger;

    /// Reads the equipped ability; there must be one.
    void SetUp();
    void EnemyDead();
    void UpdateStatus(float newProgress);
    void UltimateAbilityOnClick();

    bool IsReady() const { return progress >= 1; }

private:
    void OnCreate() override;

    void ShowReady() const;
    void ShowCharging() const;

    UltimateSkill ultimateAbility;
    /// For a while after a cast, so that its own kills do not pay for the next.
    bool isUltiProgressDelayActive = false;
    float progress = 0;
    float progressPerEnemy = 0;
};
