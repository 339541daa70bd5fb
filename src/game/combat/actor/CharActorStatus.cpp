/*
 * Turns bullet effects into lasting statuses, zaps or blasts, and runs the lasting ones.
 * AffectedBy adds fire, frost or poison to activeEffects and starts a timer that ends in
 * DisableStatus. TickDamageOverTime reads the same list and sends its damage through GetHit. The
 * constants say how each status looks and sounds, while the StatusLook of each actor holds its
 * pooled effect and skin tween.
 */
#include <algorithm>

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/PoolController.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

/// One of the three effects that last.
struct Status {
    // A pointer to a member, so one shared constant can name the duration while the value is read
    // from each actor.
    float CharActor::* seconds;
    std::string_view timerTag;
    std::string_view vfxName;
    std::string_view sound;
    /// Shown to the player when it begins.
    std::string_view warning;
    Color warningColor;
};

constexpr Status burning{&CharActor::burnTime, CharActor::FIRE_EFFECT_ANIM_TAG, "Burning", "FireStatus", "Burning!",
                         {1, 0.4f, 0.2f}};
constexpr Status frozen{&CharActor::frostTime, CharActor::FROST_EFFECT_ANIM_TAG, "Frost", "FrostStatus", "Freezing!",
                        colors::cyan};
constexpr Status poisoned{
    &CharActor::poisonTime, CharActor::POISON_EFFECT_ANIM_TAG, "Poisoned", "PoisonStatus", "Poisoned!", colors::green};

constexpr float warningHeight = 0.1f;
constexpr float lightningDamageFactor = 2;
constexpr float skinSeconds = 0.5f;
constexpr float fullBurn = 0.75f;
constexpr float fullRim = 0.4f;
constexpr Color frostRim{0, 1, 4};

const Status& StatusOf(BulletEffect effect) {
    // Whatever is not fire or frost counts as poison, so only the three lasting effects may be
    // passed in.
    return effect == BulletEffect::Fire ? burning : effect == BulletEffect::Frost ? frozen : poisoned;
}

/// `strength` is from 0, the plain skin, to 1.
void Stain(Material& material, BulletEffect effect, float strength) {
    if (effect == BulletEffect::Fire) {
        material.burn = fullBurn * strength;
    } else if (effect == BulletEffect::Frost) {
        material.rim = frostRim;
        material.rimSize = fullRim * strength;
    } else {
        // Gray is the plain skin here, so a strength of 0 restores it.
        material.dim = Lerp(colors::gray, colors::green, strength);
    }
}

}  // namespace

void CharActor::HitByBulletEffect(Ref<Bullet> bullet, BulletEffect effect) {
    switch (effect) {
        case BulletEffect::None: break;
        case BulletEffect::Fire:
        case BulletEffect::Frost:
        case BulletEffect::Poison: AffectedBy(effect); break;
        case BulletEffect::Electric: AffectedByElectric(bullet); break;
        case BulletEffect::Explosive:
            // A blast takes its damage and owner from the bullet, so without one nothing happens.
            // Electricity can do without.
            if (bullet) HitByExplosiveBullet(*bullet);
            break;
    }
}

void CharActor::HitBySpecialBulletEffect(Bullet& bullet, SpecialBulletEffect effect) {
    using enum SpecialBulletEffect;
    switch (effect) {
        case None: break;
        case IceBlast: WorldController::IceBlastOn(*this, bullet.owner, bullet.damage); break;
        case Void: WorldController::CreateVoidOn(*this, bullet.owner); break;
        case LightningStrike:
            WorldController::LightningStrikeOn(*this, bullet.owner, lightningDamageFactor * bullet.damage);
            break;
        case HM47Explosion:
        case HM47Explosion_FireSetting:
        // One handler for all three; it reads the kind of blast from the bullet again.
        case BigBazookaExplosion: HitByExplosiveBullet(bullet); break;
    }
}

bool CharActor::HasEffect(BulletEffect effect) const {
    return std::ranges::find(activeEffects, effect) != activeEffects.end();
}

// The player and living enemies change their skin; non-living enemies show only the attached
// effect.
bool CharActor::ShouldShowStatusMaterialEffect() const {
    return !enemy || !enemy->IsNonLiving();
}

void CharActor::AffectedBy(BulletEffect effect) {
    if (isDead()) return;
    // An effect that is already active is not added again, which would double its damage on every
    // tick.
    if (!HasEffect(effect)) EnableStatus(effect);

    const Status& status = StatusOf(effect);
    const CallTag timer(*this, status.timerTag);
    const float seconds = this->*status.seconds * (isPlayer() ? dotPlayerTimeMultiplier : 1);
    // The old timer must go first, or it would end the renewed status early. With a duration of 3
    // seconds, a second hit after 2 makes the status end 5 seconds after the first.
    StopCall(timer);
    CallAfter(*this, [this, effect] { DisableStatus(effect); }, seconds, {.tag = timer});
}

void CharActor::EnableStatus(BulletEffect effect) {
    const Status& status = StatusOf(effect);
    if (isPlayer()) {
        Gameplay().FloatText(TolmoExtensions::OffsetByY(node().Position(), warningHeight), status.warning,
                             {.isRandomOffset = true, .color = status.warningColor, .attachToParent = &node()});
    }
    activeEffects.push_back(effect);
    RootManager::audioManager->PlaySfx(status.sound);

    Node& vfx = Gameplay().poolController->Get(status.vfxName, node().Position());
    vfx.SetParent(&node(), Keep::Local);
    // Zero in local space puts the effect at the actor's origin, and it then moves along with it.
    vfx.SetLocalPosition({});
    LookOf(effect).vfx = vfx;
    ShowStatusOnSkin(effect, true);
}

void CharActor::DisableStatus(BulletEffect effect) {
    std::erase(activeEffects, effect);
    ReturnStatusObject(effect);
    ShowStatusOnSkin(effect, false);
}

void CharActor::ShowStatusOnSkin(BulletEffect effect, bool isOn) {
    if (!ShouldShowStatusMaterialEffect()) return;
    const auto stain = [this, effect](float strength) {
        for (const Ref<ModelRenderer>& skin : renderer) {
            // The tween outlives this call, so a renderer may be gone by the time it is stained.
            if (skin) Stain(skin->material, effect, strength);
        }
    };

    Tween& animation = LookOf(effect).skinTween;
    // Without this, the endless fire tween or an unfinished fade would go on writing to the
    // material against the new one.
    animation.Kill();
    if (isOn) {
        animation = tween::Value(*this, 0.0f, 1.0f, skinSeconds, stain);
        // Fire pulses between plain and full until it is killed. When a status ends, poison fades
        // out, while fire and frost are reset at once.
        if (effect == BulletEffect::Fire) animation.Loops(tween::endless, Loop::Yoyo);
    } else if (effect == BulletEffect::Poison) {
        animation = tween::Value(*this, 1.0f, 0.0f, skinSeconds, stain);
    } else {
        stain(0);
    }
}

CharActor::StatusLook& CharActor::LookOf(BulletEffect effect) {
    return effect == BulletEffect::Fire ? fire : effect == BulletEffect::Frost ? frost : poison;
}

void CharActor::ReturnStatusObject(BulletEffect effect) {
    // The stored reference is cleared as the effect is handed back. Death and the timer can both
    // come here, and the second call must not return an object that someone else may be using by
    // then.
    Gameplay().poolController->JunkObject(StatusOf(effect).vfxName, std::exchange(LookOf(effect).vfx, nullptr));
}

void CharActor::TickDamageOverTime() {
    // A shield halts the counter as well, so the wait resumes where it stopped.
    if (IsShielded()) return;
    // One counter serves all effects, so burning and poison hurt in the same frame. The frame that
    // fills it only counts; the damage comes on the next.
    if (dotCounter < dotCd) {
        dotCounter += Time::Delta();
        return;
    }
    dotCounter = 0;
    // By index: a death may set off something that adds to the list.
    for (std::size_t i = 0; i < activeEffects.size(); ++i) {
        // Frost stays in the list but deals no damage here.
        const BulletEffect effect = activeEffects[i];
        if (effect == BulletEffect::Poison) TakeStatusDamage(effect, poisonDamagePercentage);
        if (effect == BulletEffect::Fire) TakeStatusDamage(effect, burnDamagePercentage);
    }
}

void CharActor::TakeStatusDamage(BulletEffect effect, float share, Ref<CharActor> hitOwner) {
    float factor = 1;
    // Immunity is tested first, so a paragon that is also immune gets the boss factor.
    if (enemy && enemy->IsImmuneToSpecialAttacks()) {
        factor = dotBossMultiplier;
    } else if (enemy && enemy->isParagon) {
        factor = dotParagonMultiplier;
    }
    const float maxHp = hpBarController ? hpBarController->maxHp : 0;
    // With 1000 maximum hit points, a share of 0.02 and a factor of 0.5, the damage is 10. The
    // floor of 1 keeps weak targets losing hit points. Since it is an ordinary hit, it can be
    // evaded.
    GetHit(std::max(1.0f, factor * maxHp * share), {.hitOwner = hitOwner, .damageColor = GetDamageColorFor(effect)});
}
