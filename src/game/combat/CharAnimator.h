#pragma once

#include <map>
#include <string>

#include "engine/scene/Behaviour.h"

class Animator;

enum class AnimationStyle { Trigger, State };

enum class AnimationType {
    None,
    DualWeapon,
    AttackWhileMove,
    RifleState,
    PistolState,
    ThrowableState,
    Idle,
    Run,
    Attack,
    Throw,
    MeleeHit,
    DieEnemyStandard,
    Reloading,
    GotHit,
    DiePlayerStandard,
    DieByExplosion,
    Win,
    /// Set together with `PistolState`, so that a club is swung and not aimed.
    MeleeState,
};

struct AnimationModel {
    /// The animator's parameter.
    std::string name;
    AnimationStyle style = AnimationStyle::State;
    /// A trigger that may fire again while its state plays.
    bool isSpammable = false;
    /// Clears every state first.
    bool overrideAll = false;
    /// Firing a trigger resets the others of its layer.
    int layer = 1;
};

/// Lets the game ask a character for animations without knowing its animator's parameters. On the character's root.
class CharAnimator : public Behaviour {
public:
    Ref<Animator> animator;

    /// Triggers ignore `state`. A type without a model does nothing.
    void SetAnimation(AnimationType type, bool state = true);
    void RegisterAnimation(AnimationType type, AnimationModel model);
    void CancelAllStates(AnimationType excluded = AnimationType::None);
    void CancelAllTriggers(int layer, AnimationType excluded = AnimationType::None);

private:
    void OnCreate() override;

    std::map<AnimationType, AnimationModel> animations;
};
