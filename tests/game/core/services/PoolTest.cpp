/*
 * Checks the life of pooled objects: Get hands out an idle one or builds a new one from a
 * template, JunkObject switches it off and keeps it under "TolmoPool", and ClearPool destroys what
 * is idle. SetUp swaps in a world of its own and two small templates, one among the prefabs and
 * one among the vfxs. Comparing addresses tells a reused object from a new one.
 */
#include "engine/assets/AssetValue.h"
#include "engine/scene/Restartable.h"
#include "engine/tween/Tween.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/run/GameplayManager.h"
#include "support/GameTest.h"

namespace {

struct Smoke final : Behaviour, Restartable {
    // Noting the position shows that an object is already in its new place when it is restarted.
    void ClearAndRestart() override { restartedAt.push_back(node().Position()); }

    std::vector<Vec3> restartedAt;
};

class Pool : public GameTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_TRUE(game.RunUntil(1, [] { return bool(Gameplay().player); }));
        GameplayManager& gameplay = *RootManager::gameplayManager;
        gameplay.world = world = CreateNode("World");
        gameplay.prefabs.Add(Template("Shell", [](Node& root) {
            root.SetLocalScale(2);
            root.AddChild("Smoke").Add<Smoke>();
        }));
        gameplay.vfxs.Add(Template("Glimmer", [](Node&) {}));
        pool = gameplay.poolController;
    }

    Ref<Node> world;
    Ref<PoolController> pool;
};

TEST_F(Pool, AReturnedObjectComesBackResetButStillTurned) {
    Node& shell = pool->Get("Shell", {1, 0, 0});
    shell.SetEulerAngles({0, 90, 0});
    tween::Scale(shell, 9, 1).OnComplete([] { ADD_FAILURE() << "the tween was completed"; });
    // The tag ties the timer to this shell, which is how JunkObject finds it to cancel.
    CallAfter(shell, [] { ADD_FAILURE() << "the return timer ran"; }, 1, {PoolController::JunkTag(shell)});
    RunSeconds(0.5);
    pool->JunkObject("Shell", shell);
    EXPECT_FALSE(shell.IsActiveSelf());
    EXPECT_EQ(shell.Parent()->name, "TolmoPool");

    ASSERT_EQ(&pool->Get("Shell", {0, 0, 5}), &shell);
    // The tween and the timer were due after 1 second and 0.5 had passed, so either would fire in
    // this time if it had outlived the return.
    RunSeconds(1);
    EXPECT_TRUE(shell.IsActive());
    EXPECT_EQ(shell.Parent(), world.Get());
    EXPECT_THAT(shell.LocalScale(), IsNear(Vec3(2)));
    // The scale went back to the template's 2, but the quarter turn about the vertical axis
    // remains. Whoever takes an object from the pool must set its rotation if it matters.
    EXPECT_THAT(shell.Forward(), IsNear(axis::right));
    EXPECT_THAT(shell.FindInChildren<Smoke>()->restartedAt, testing::ElementsAre(Vec3(1, 0, 0), Vec3(0, 0, 5)));
}

TEST_F(Pool, HandsOutTheOldestFirstAndNothingTwiceOrDestroyed) {
    Node& doomed = pool->Get("Shell", {});
    Node& first = pool->Get("Shell", {});
    Node& second = pool->Get("Shell", {});
    // The first shell is returned twice but must be queued once, or two users would share it. The
    // doomed one heads the queue and has to be skipped after its destruction.
    for (Node* shell : {&doomed, &first, &second, &first}) pool->JunkObject("Shell", shell);
    Destroy(doomed);
    RunFrames(1);

    EXPECT_EQ(&pool->Get("Shell", {}), &first);
    EXPECT_EQ(&pool->Get("Shell", {}), &second);
    EXPECT_THAT(&pool->Get("Shell", {}), testing::Not(testing::AnyOf(&first, &second)));
    pool->JunkObject("Shell", first);
    EXPECT_FALSE(first.IsActive());
}

TEST_F(Pool, OnlyAReusedObjectCanStayOutsideTheWorld) {
    Node& spark = pool->Get("Glimmer", {}, true, false);
    EXPECT_EQ(spark.Parent(), world.Get());
    pool->JunkObject("Glimmer", spark);
    pool->Get("Glimmer", {}, true, false);
    EXPECT_TRUE(spark.IsActive());
    EXPECT_EQ(spark.Parent()->name, "TolmoPool");
    // The spark is in use, so a new object is needed, and without the third argument the vfxs are
    // not searched for its template.
    EXPECT_THROW(pool->Get("Glimmer", {}), AssetError);
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre("there is no template \"Glimmer\""));
}

TEST_F(Pool, ClearingDestroysOnlyTheIdle) {
    const Ref<Node> idle = pool->Get("Shell", {});
    const Ref<Node> inUse = pool->Get("Shell", {});
    pool->JunkObject("Shell", idle);
    pool->ClearPool();
    // No frame has passed since the clearing, so ClearPool must forget the idle shell at once.
    // Were it handed out again here, fresh would be destroyed with it.
    const Ref<Node> fresh = pool->Get("Shell", {});
    pool->JunkObject("Shell", fresh);
    RunFrames(1);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(inUse);
    EXPECT_TRUE(fresh);
}

}  // namespace
