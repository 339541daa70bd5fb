#include "game/combat/actor/ActorFixture.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/CoinMagnetController.h"

namespace {

using PoolReturns = ActorFixture;

/// The first of the world's children that has that name, else the first of the pool's, where a reused object handed
/// out without a new parent stays.
Node& Spawned(std::string_view name) {
    Node* found = Gameplay().world->FindChild(name);
    if (!found) found = Engine::Current().Top().FindChild("TolmoPool")->FindChild(name);
    if (!found) throw std::runtime_error(fmt::format("nothing called {} is in the world or the pool", name));
    return *found;
}

}  // namespace

// Whatever hands out a pooled object and lets a timer end its use must have that timer cancelled when the object is
// returned sooner: the next user may have it by the time that the timer runs out.
TEST_F(PoolReturns, AnObjectReturnedEarlyIsLeftToItsNextUserByItsFirstUsersTimer) {
    Hero().coinMagnet->shouldAbsorbEverywhere = false;
    const struct {
        std::string_view pool;
        /// How long the first user keeps it.
        float seconds;
        std::function<Node&()> handOut;
        std::function<bool(const Node&)> isInUse;
    } cases[] = {
        {"BloodOnHit", 2,
         []() -> Node& {
             Me().SpawnBlood(nullptr, nullptr, false);
             return Spawned("BloodOnHit");
         },
         &Node::IsActive},
        {"FloatText", 0.8f,
         []() -> Node& {
             Gameplay().FloatText({0, 2, 4}, "Hello");
             return Spawned("FloatText");
         },
         &Node::IsActive},
        // A bullet's companion lingers after the bullet has gone.
        {"ElectricBulletEnhance", 2.5f,
         []() -> Node& {
             Bullet& bullet = BulletOf(Me(), 1);
             bullet.AddEnhance(BulletEffect::Electric);
             bullet.DestroyBullet();
             return Spawned("ElectricBulletEnhance");
         },
         &Node::IsActive},
        // A thrown coin becomes collectable after a while.
        {"CoinPickUp", 0.25f,
         []() -> Node& {
             Gameplay().SpawnCurrency(CurrencyType::Gold, {0, 0, 20}, 1);
             return Spawned("SomeResource");
         },
         [](const Node& coin) { return coin.HasTag(Node::untagged); }},
    };
    for (const auto& [pool, seconds, handOut, isInUse] : cases) {
        Node& object = handOut();
        RunSeconds(seconds / 2);
        Gameplay().poolController->JunkObject(pool, object);
        ASSERT_EQ(&handOut(), &object) << pool;
        // Past the end of the first use, and before that of the second.
        RunSeconds(seconds * 3 / 4);
        EXPECT_TRUE(isInUse(object)) << pool;
        RunSeconds(seconds);
        EXPECT_FALSE(isInUse(object)) << pool;
    }
}
