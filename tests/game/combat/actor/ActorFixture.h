#pragma once

#include "engine/scene/Time.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/services/PoolController.h"
#include "game/run/FloatingText.h"
#include "support/RunTest.h"

/// A run between waves in which nobody acts by itself.
class ActorFixture : public RunTest {
protected:
    void SetUp() override {
        LaunchIntoRun();
        Hero().inputController->SetEnabled(false);
        Hero().attacker->SetEnabled(false);
    }

    static CharActor& Me() { return *Hero().actor; }
    static float HpOf(const CharActor& actor) { return actor.hpBarController->currentHp; }

    /// A zombie that stands where it is put.
    CharActor& Dummy(Vec3 position, float hitPoints = 1000) {
        Enemy& enemy = SpawnEnemy("ZombieEnemy1", position);
        enemy.StopBotEntirely();
        RunFrames(1);
        enemy.SetEnabled(false);
        enemy.actor->hpBarController->SetMaxHp(hitPoints);
        return *enemy.actor;
    }

    /// At rest, and facing +z.
    static Bullet& BulletOf(Ref<CharActor> owner, float damage, Vec3 position = {0, 1.8f, 2}) {
        Bullet& bullet = Bullet::FromPool("Bullet", position);
        bullet.node().SetRotation({});
        bullet.owner = owner;
        bullet.damage = damage;
        bullet.hp = 1;
        return bullet;
    }

    static Hit ShotByMe() { return {.hitOwner = Me(), .bullet = BulletOf(Me(), 0)}; }

    /// The floating texts that are attached to the actor.
    static std::vector<std::string> TextsOn(const CharActor& actor) {
        std::vector<std::string> texts;
        for (const auto& text : actor.node().FindAllInChildren<FloatingText>()) texts.push_back(text->label->Text());
        return texts;
    }
};
