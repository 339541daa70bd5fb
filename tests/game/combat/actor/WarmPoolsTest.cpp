#include "ActorFixture.h"
#include "drive/Allocations.h"
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr int warmRounds = 4;
constexpr int roundFrames = 240;
constexpr float bulletRun = 8;
constexpr float dummyHp = 1e9f;
constexpr int endlessQuota = 1'000'000;

class WarmPools : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // A wave that spawns nobody, since between waves a timer writes its text every second.
        Waves().StartWave();
        Waves().spawnCount = Waves().reqSpawnCount = endlessQuota;
        // Near enough to each other for a chain and a splash.
        for (const float x : {-2.0f, 0.0f, 2.0f}) targets.push_back(&Dummy({x, 0, 6}, dummyHp));
    }

    /// Electric, burning and exploding bullets hit the dummies, who show their damage, and coins fly to the hero, who
    /// hears news and finds an item: texts of all lengths from one pool, some on lines of their own.
    void StartRound() {
        Gameplay().FloatTextOnPlayer("Zombies Incoming!", {.fontSize = 7});
        Gameplay().LootText("Shotgun", Sprite("wood"), Me().node().Position(), false, ItemQuality::Rare);
        for (CharActor* target : targets) {
            Bullet& bullet = BulletOf(Me(), 10, target->node().Position() + Vec3(0, 1.8f, -bulletRun));
            bullet.bulletEffects = {BulletEffect::Electric, BulletEffect::Fire, BulletEffect::Explosive};
            bullet.aoeDamageRadius = 3;
            bullet.AddEnhance(BulletEffect::Electric);
            bullet.Launch();
        }
        Gameplay().SpawnCurrency(CurrencyType::Gold, Me().node().Position() + Vec3(0, 0, 3), 3);
    }

    static int Gold() { return RootManager::currencyManager->GetCurrency(CurrencyType::Gold); }

    std::vector<CharActor*> targets;
};

TEST_F(WarmPools, BulletsTextsAndPickupsAllocateNothing) {
    if (!CountsAllocations()) GTEST_SKIP() << "The sanitizers' allocator is not counted";
    for (int round = 0; round < warmRounds; ++round) {
        StartRound();
        RunFrames(roundFrames);
    }

    const int goldBefore = Gold();
    const float hpBefore = HpOf(*targets[0]);
    const std::int64_t before = AllocationsSoFar();
    // Thrown coins join the physics world again with what they had, and crediting them writes the save.
    StartRound();
    RunFrames(roundFrames);

    EXPECT_EQ(AllocationsSoFar() - before, 0);
    EXPECT_LT(HpOf(*targets[0]), hpBefore);
    EXPECT_GT(Gold(), goldBefore);
}

}  // namespace
