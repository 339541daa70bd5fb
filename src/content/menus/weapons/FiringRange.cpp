/*
 * Plays an endless demonstration of one weapon. From the first frame one routine sends in zombies
 * at a steady pace and another fires whenever the foremost is in reach, while `OnFrame` moves the
 * living along x. They share `zombies`, whose front is the target, and `shots`, which picks the
 * muzzle and times the special effect. Bullets are only for show: the harm is done by a timer as
 * long as their flight, to whichever zombie is then in front.
 */
#include "content/menus/weapons/FiringRange.h"

#include "content/combat/ProjectileTemplates.h"
#include "content/combat/WeaponTemplates.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/math/Enum.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float soldierX = -6;
constexpr float entryX = 10;
/// Zombies are shot once they are well in the picture, or in reach of a short weapon.
constexpr float farthestTargetX = 5.5f;
// A zombie that is still alive here runs on the spot, 3 short of the soldier.
constexpr float nearestX = -3;
constexpr float laneWidth = 1.3f;
constexpr float chestHeight = 1.7f;
constexpr float zombieSpeed = 2.2f;
constexpr float secondsBetweenZombies = 1.8f;
/// Less than the time between two, so that the soldier keeps up.
constexpr float secondsToKill = 1.0f;
constexpr float corpseSeconds = 1.2f;
constexpr float flashSeconds = 0.15f;
/// Slower than in a fight, or the eye would miss them on so short a way.
constexpr float bulletSpeed = 26;
constexpr float shotgunSpread = 1.5f;
constexpr float specialEffectScale = 0.7f;
constexpr int shotsPerSpecial = 5;

constexpr std::array zombieModels{"Zombie", "ZombieEnemy1", "ZombieEnemy2", "ZombieEnemy4"};

/// What the weapon is known for, or nothing.
std::string_view SpecialEffectOf(WeaponType type) {
    switch (type) {
        case WeaponType::HM47: return "HM47Explosion";
        case WeaponType::DualSmg: return "IceBlast";
        case WeaponType::DualVolt: return "LightningStrike";
        case WeaponType::ShatterStrike: return "ExplosionBullet";
        default: return "";
    }
}

}  // namespace

void FiringRange::OnFirstFrame() {
    // The soldier comes first, because `KeepFiring` takes a remainder by the number of muzzles and
    // `Fire` needs the animator.
    AddSoldier();
    // Fills the lane in advance, so that the play doesn't open on an empty one. The step is the
    // way walked between two arrivals, 2.2 * 1.8 = 3.96, which gives zombies at 2.5 and 6.46. They
    // are added nearest first, ahead of those that enter at 10.
    for (float x = farthestTargetX - 3; x < entryX - 2; x += zombieSpeed * secondsBetweenZombies) AddZombie(x);
    Start(SendZombies());
    Start(KeepFiring());
}

void FiringRange::AddSoldier() {
    Node& body = node().AddChild("Soldier", {soldierX, 0, 0});
    body.SetLocalEuler({0, 90, 0});
    Rig& rig = *AddModel(body, "Soldier").GetRig();
    for (const std::string_view grip : {"gripR", "gripL"}) {
        Rig& gun = *AddModel(rig.Follow(grip), EnumName(kind.weaponType)).GetRig();
        muzzles.emplace_back(AddMuzzleEffect(gun, kind.weaponType));
        // The right grip comes first in the list, so a weapon that isn't dual is held there alone,
        // and `muzzles` then has one entry.
        if (!isDual) break;
    }
    soldier = body.Add<Animator>();
    soldier->SetBool(isDual ? "DualWeapon" : "Weapon_Rifle", true);
}

void FiringRange::AddZombie(float x) {
    Node& body = node().AddChild("Zombie", {x, 0, CosmeticRng().Range(-laneWidth, laneWidth)});
    body.SetLocalEuler({0, -100, 0});
    // All walk at one speed and each newcomer starts behind the others, so adding at the end keeps
    // the list in order.
    zombies.push_back({AddModel(body, CosmeticRng().Pick(zombieModels))});
    body.Add<ClipPlayer>().PlayFrom("Run", CosmeticRng().Value());
}

Routine FiringRange::SendZombies() {
    while (true) {
        AddZombie(entryX);
        co_await Seconds(secondsBetweenZombies);
    }
}

void FiringRange::OnFrame() {
    for (const Zombie& zombie : zombies) {
        Node& body = zombie.body->node();
        Vec3 position = body.LocalPosition();
        position.x = std::max(nearestX, position.x - zombieSpeed * Time::Delta());
        body.SetLocalPosition(position);
    }
}

Routine FiringRange::KeepFiring() {
    // Counted from the soldier: a range of 6 gives -6 + 6 + 2 = 2, while a range of 20 is cut to
    // 5.5.
    const float reachX = std::min(farthestTargetX, soldierX + kind.range + 2);
    const auto hasTarget = [this, reachX] {
        return !zombies.empty() && zombies[0].body->node().LocalPosition().x < reachX;
    };
    while (true) {
        if (!hasTarget()) {
            for (const Ref<ParticleEffect>& muzzle : muzzles) muzzle->Stop();
            co_await Until(hasTarget);
        }
        // With two muzzles the shots alternate between the hands. The count has already gone up
        // when `Hit` reads it.
        Fire(*muzzles[shots++ % muzzles.size()]);
        co_await Seconds(kind.attackCd);
    }
}

void FiringRange::Fire(ParticleEffect& muzzle) {
    soldier->SetTrigger("Attack");
    muzzle.Play();
    const Vec3 from = muzzle.node().Position();
    // `KeepFiring` fires only when it has a target, so the list is not empty here.
    const Vec3 target = WithY(zombies[0].body->node().Position(), chestHeight);
    // This weapon sends no bullets, so it does harm at once, without the effects that `Hit` plays.
    if (kind.weaponType == WeaponType::DragonBreath) return HurtNearest();

    for (int i = 0; i < kind.projectileCount; ++i) {
        // Spreads the bullets evenly about the middle: three get -2/3, 0 and 2/3, and a single one
        // gets 0. Those of a shotgun fan out from one point, while others fly side by side.
        const float across = static_cast<float>(2 * i + 1) / static_cast<float>(kind.projectileCount) - 1;
        const Vec3 aside{0, 0, across * (kind.isShotgun ? shotgunSpread : 1)};
        FireBullet(kind.isShotgun ? from : from + aside, target + aside);
    }
    const float flight = Length(target - from) / bulletSpeed;
    // Called once for the whole shot, however many bullets it has, so their number doesn't change
    // the harm done.
    tween::Sequence(*this).Wait(flight).Call([this, target] { Hit(target); });
}

void FiringRange::FireBullet(Vec3 from, Vec3 to) {
    Node& bullet = node().AddChild(kind.bulletPrefabName);
    bullet.SetPosition(from);
    bullet.LookAt(to);
    AddBulletLook(bullet);
    tween::Move(bullet, to, Length(to - from) / bulletSpeed).Eased(Ease::Linear).OnComplete([&bullet] {
        Destroy(bullet);
    });
}

void FiringRange::Hit(Vec3 point) {
    PlayEffect(kind.hitVfxName, point, kind.aoeDamageRadius > 0 ? specialEffectScale : 1);
    // A weapon with more than a second between shots shows its special effect at every second
    // shot, a faster one at every fifth. For weapons without one the name is empty, and
    // `PlayEffect` does nothing.
    const int period = kind.attackCd > secondsToKill ? 2 : shotsPerSpecial;
    if (shots % period == 0) PlayEffect(SpecialEffectOf(kind.weaponType), WithY(point, 0), specialEffectScale);
    // The last zombie may have died of an earlier shot while this one was in the air.
    if (!zombies.empty()) HurtNearest();
}

void FiringRange::HurtNearest() {
    Zombie& zombie = zombies.front();
    ModelRenderer& body = *zombie.body;
    tween::Value(body, 1.0f, 0.0f, flashSeconds, [&body](float flash) { body.material.flash.a = flash; });
    // Each hit takes the share of `secondsToKill` that the weapon needs for a shot, so fast and
    // slow ones kill at a similar pace: with 0.25 seconds between shots it takes four hits, with
    // 1.5 just one.
    zombie.health -= kind.attackCd / secondsToKill;
    if (zombie.health > 0) return;

    Node& corpse = body.node();
    corpse.Get<ClipPlayer>().Play("Death");
    tween::Scale(corpse, 0, flashSeconds).Delay(corpseSeconds).OnComplete([&corpse] { Destroy(corpse); });
    // Off the list, the corpse no longer walks or draws fire, though its node stays until it has
    // shrunk away. This ends the life of `zombie`, so nothing may use that afterwards.
    zombies.erase(zombies.begin());
}

void FiringRange::PlayEffect(std::string_view name, Vec3 point, float scale) {
    constexpr float longestEffect = 2;
    if (name.empty()) return;
    Node& effect = node().AddChild("Effect");
    effect.SetPosition(point);
    effect.SetLocalScale(scale);
    effect.Add<ParticleEffect>(name);
    Destroy(effect, longestEffect);
}
