#pragma once

#include <algorithm>
#include <functional>
#include <source_location>

#include <fmt/core.h>

#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "game/combat/DangerZoneController.h"
#include "game/enemies/MeleeEnemy.h"
#include "support/RunTest.h"

/// A run on an island cleared of obstacles, with a tough player who holds his fire and cannot be shoved.
class ArenaTest : public RunTest {
protected:
    static constexpr float heroHp = 1000;

    void SetUp() override {
        LaunchIntoRun();
        for (const Ref<Collider>& collider : Gameplay().world->FindAllInChildren<Collider>()) {
            if (collider->node().GetLayer() == Layer::Obstacle) collider->SetEnabled(false);
        }
        Gameplay().grid->Scan();
        MakeHeroTough();
    }

    /// Tough, holding his fire, and not to be shoved.
    static void MakeHeroTough() {
        Hero().attacker->SetEnabled(false);
        Hero().rigidbody->SetKinematic(true);
        HeroBar().SetMaxHp(heroHp);
    }

    static float HpLost() { return heroHp - HeroBar().currentHp; }
    /// As its end or the options do.
    void LeaveTheRun() {
        Levels().OnChapterEnd(false);
        RunFrames(2);
    }
    /// From the menu, and gives it a few seconds with the same tough player.
    void StartTheNextRun() {
        RootManager::uiManager->OnChapterStartButtonClick(true, true);
        RunSeconds(1);
        ASSERT_TRUE(Gameplay().IsInGame());
        MakeHeroTough();
        RunSeconds(4);
    }
    /// Once the run is left: no warning or foe of it is anywhere, and nothing of it hurts the player of the next run.
    void ExpectNothingOfTheRunLeft() {
        EXPECT_TRUE(Anywhere<DangerZoneController>().empty());
        // Only the crates and barrels of the next island, which is built behind the menu.
        EXPECT_TRUE(std::ranges::all_of(Anywhere<Enemy>(), &Enemy::IsNonEnemyHittable));
        RunSeconds(2);
        StartTheNextRun();
        EXPECT_EQ(HpLost(), 0);
    }
    /// Also what has left the world.
    template <class Kind>
    static std::vector<Ref<Kind>> Anywhere() {
        return Engine::Current().Top().FindAllInChildren<Kind>();
    }
    static void MoveHero(Vec3 position) { Hero().node().SetPosition(position); }
    /// Shows or hides every model of the player: two pictures, one with him and one without, tell his pixels.
    static void ShowHero(bool isShown) {
        for (const Ref<ModelRenderer>& model : Hero().node().FindAllInChildren<ModelRenderer>())
            model->material.opacity = isShown ? 1 : 0;
    }
    /// A pixel stands out, in front of what lies beneath it or where something is hidden, when one of its channels
    /// changes by that much.
    static constexpr float standingOut = 0.3f;
    /// Visits every pixel of the screen, as the pictures of `game.Shot()` hold them.
    static void ForEachPixel(const std::function<void(int x, int y)>& visit) {
        const Vec2 screen = Service<Screen>().size;
        for (int y = 0; y < ToInt(screen.y); ++y) {
            for (int x = 0; x < ToInt(screen.x); ++x) visit(x, y);
        }
    }
    /// The largest change of a pixel's red, green or blue from one picture to the other.
    static float PixelChange(const Picture& one, const Picture& other, int x, int y) {
        const Vec4 change = glm::abs(one.At(x, y).ToVec4() - other.At(x, y).ToVec4());
        return std::max({change.x, change.y, change.z});
    }
    static float DistanceToHero(const Enemy& enemy) {
        return Distance(enemy.node().Position(), Hero().node().Position());
    }
    static std::vector<Ref<DangerZoneController>> Warnings() {
        return Gameplay().world->FindAllInChildren<DangerZoneController>();
    }
    static float RadiusOf(const DangerZoneController& warning) { return warning.node().WorldScale().x / 2; }

    static Enemy& SpawnSpecial(ZombieAttackType attackType, Vec3 position) {
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", position);
        zombie.attackType = attackType;
        zombie.DoZombieSkinAdjustments();
        return zombie;
    }

    static Node& AddObstacle(Vec3 position, Vec3 size) {
        Node& obstacle = Gameplay().world->AddChild("Obstacle", position);
        obstacle.SetLayer(Layer::Obstacle);
        obstacle.Add<Collider>(ColliderShape::Box(size, {0, size.y / 2, 0}));
        Gameplay().grid->Scan();
        return obstacle;
    }

    /// How long it took; ends the test when it does not come within `limit`.
    float SecondsUntil(const std::function<bool()>& condition, double limit = 10,
                       std::source_location caller = std::source_location::current()) {
        const float start = Time::Now();
        if (!game.RunUntil(limit, condition))
            throw std::runtime_error(fmt::format("waited in vain at line {}", caller.line()));
        return Time::Now() - start;
    }
    /// Waits for the next hit on the player.
    float NextDamage(double limit = 10, std::source_location caller = std::source_location::current()) {
        const float before = HpLost();
        SecondsUntil([&] { return HpLost() > before; }, limit, caller);
        return HpLost() - before;
    }
};
