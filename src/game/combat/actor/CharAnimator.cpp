/*
 * Translates animation types into the named bools and triggers of the animator. SetAnimation looks
 * the type up in the table, clears what would compete with it and then sets it. Types missing from
 * the table are ignored, so RegisterAnimation must come before the first use of an added type.
 */
#include "game/combat/CharAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Engine.h"

void CharAnimator::OnCreate() {
    using enum AnimationType;
    constexpr AnimationStyle trigger = AnimationStyle::Trigger;
    // The number in the explosion name is drawn once here, so a character keeps the same variant.
    animations = {
        {AttackWhileMove, {.name = "AttackWhileMove"}},
        {DualWeapon, {.name = "DualWeapon"}},
        {PistolState, {.name = "Weapon_Pistol"}},
        {RifleState, {.name = "Weapon_Rifle"}},
        {ThrowableState, {.name = "Weapon_Throwable"}},
        {MeleeState, {.name = "Weapon_Melee"}},
        {Idle, {.name = "Idle", .style = trigger}},
        {Run, {.name = "Run", .style = trigger}},
        {Attack, {.name = "Attack", .style = trigger, .isSpammable = true}},
        {Reloading, {.name = "Reloading", .style = trigger, .isSpammable = true, .layer = 2}},
        {GotHit, {.name = "GotHit", .style = trigger, .isSpammable = true, .layer = 2}},
        {DieByExplosion, {.name = fmt::format("DieByExplosion{}", CosmeticRng().Range(1, 2)), .overrideAll = true}},
        {DieEnemyStandard, {.name = "DieEnemyStandard", .overrideAll = true}},
        {DiePlayerStandard, {.name = "DiePlayerStandard", .overrideAll = true}},
        {Win, {.name = "Win", .overrideAll = true}},
    };
}

void CharAnimator::RegisterAnimation(AnimationType type, AnimationModel model) {
    // Replaces an entry that already exists; a plain insert would keep the old one.
    animations.insert_or_assign(type, std::move(model));
}

void CharAnimator::SetAnimation(AnimationType type, bool state) {
    const auto found = animations.find(type);
    if (!animator || found == animations.end()) return;
    const AnimationModel& model = found->second;
    const bool isTrigger = model.style == AnimationStyle::Trigger;
    // Firing Run again while Run plays would restart it. This relies on the animator state having
    // the same name as the trigger.
    if (isTrigger && !model.isSpammable && animator->CurrentState() == model.name) return;

    // Has to come before SetBool, or it would clear the very state being set.
    if (model.overrideAll) CancelAllStates();
    if (isTrigger) {
        // A trigger still waiting on this layer could otherwise fire afterwards. Reloading and
        // GotHit share layer 2, so each cancels the other but leaves other layers alone.
        CancelAllTriggers(model.layer);
        animator->SetTrigger(model.name);
    } else {
        animator->SetBool(model.name, state);
    }
}

void CharAnimator::CancelAllStates(AnimationType excluded) {
    if (!animator) return;
    for (const auto& [type, model] : animations) {
        if (model.style == AnimationStyle::State && type != excluded) animator->SetBool(model.name, false);
    }
}

void CharAnimator::CancelAllTriggers(int layer, AnimationType excluded) {
    if (!animator) return;
    for (const auto& [type, model] : animations) {
        if (model.style == AnimationStyle::Trigger && model.layer == layer && type != excluded)
            animator->ResetTrigger(model.name);
    }
}
