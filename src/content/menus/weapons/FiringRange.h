#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/weapons/WeaponKind.h"

/// A little play without end: a soldier shoots the zombies that run at him along x. It borrows the looks of a fight and
/// none of its rules, so it makes no sound and leaves the game as it is. Its node is on the preview layer.
class FiringRange : public Behaviour {
public:
    FiringRange(WeaponType weaponType, bool isDual) : kind(WeaponKind::Of(weaponType)), isDual(isDual) {}

private:
    struct Zombie {
        Ref<ModelRenderer> body;
        float health = 1;
    };

    void OnFirstFrame() override;
    void OnFrame() override;

    void AddSoldier();
    void AddZombie(float x);
    Routine SendZombies();
    Routine KeepFiring();
    void Fire(ParticleEffect& muzzle);
    void FireBullet(Vec3 from, Vec3 to);
    void Hit(Vec3 point);
    void HurtNearest();
    void PlayEffect(std::string_view name, Vec3 point, float scale = 1);

    const WeaponKind& kind;
    bool isDual;
    Ref<Animator> soldier;
    std::vector<Ref<ParticleEffect>> muzzles;
    /// The living, nearest first.
    std::vector<Zombie> zombies;
    int shots = 0;
};
