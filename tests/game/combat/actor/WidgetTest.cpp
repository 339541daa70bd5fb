/*
 * Checks the hero's widgets by what the world text, the rings and the camera offset show after
 * some simulated time. The tests on visibility change an option or start a fight, and then ask
 * whether the renderers are live. The reload tests read the fill of the ring, which runs down from
 * 1 towards 0 and is back at 1 when done. The last test uses the progress ring, which calls back
 * once its time is up.
 */
#include "ActorFixture.h"
#include "engine/render/sprites/RingRenderer.h"
#include "game/combat/widgets/ProgressController.h"
#include "game/run/CameraManager.h"

using PlayerWidgets = ActorFixture;

TEST_F(PlayerWidgets, ShowOnlyInAWaveAndIfTheOptionsAllow) {
    const WorldText& ammo = *Hero().ammoDisplay->ammo;
    const RingRenderer& ring = *Hero().rangeArea->outerRing;
    Hero().ammoDisplay->Active(true);
    EXPECT_FALSE(ammo.IsLive() || ring.IsLive());

    // The option is off before the wave starts, so the start of the wave brings up the ammo text
    // alone.
    RootManager::uiManager->options.inGameAttackRangeEnabled = false;
    Me().stats.AddStat(StatType::AttackRange, 0.5f);
    Gameplay().OnWaveStart();
    EXPECT_TRUE(ammo.IsLive());
    EXPECT_FALSE(ring.IsLive());

    RootManager::uiManager->options.inGameAttackRangeEnabled = true;
    Hero().rangeArea->Active(true);
    EXPECT_TRUE(ring.IsLive());
    // 13.5 is 9 * 1.5, so the added 0.5 acts as a share of the range and not as a distance.
    EXPECT_EQ(ring.radius, 13.5f);
}

// A boss level has no waves: its fight is what they show for.
TEST_F(PlayerWidgets, OnABossLevelShowFromTheStartAndFollowTheOptions) {
    GUIManager& ui = *RootManager::uiManager;
    Levels().StartBossLevel(1);
    ASSERT_TRUE(game.RunUntil(10, [] { return Gameplay().IsInGame(); }));
    RunFrames(2);
    const WorldText& ammo = *Hero().ammoDisplay->ammo;
    const RingRenderer& ring = *Hero().rangeArea->outerRing;
    EXPECT_TRUE(ammo.IsLive());
    EXPECT_TRUE(ring.IsLive());

    ui.options.inGameAmmoDisplayEnabled = ui.options.inGameAttackRangeEnabled = false;
    ui.OptionsUpdated();
    EXPECT_FALSE(ammo.IsLive() || ring.IsLive());
    ui.options.inGameAmmoDisplayEnabled = ui.options.inGameAttackRangeEnabled = true;
    ui.OptionsUpdated();
    EXPECT_TRUE(ammo.IsLive());
    EXPECT_TRUE(ring.IsLive());
}

// The options choose whether the ring is seen; the camera backs away for a long range during waves alone.
TEST_F(PlayerWidgets, TheCameraFramesForTheRangeInAWaveWhateverTheOptionsSay) {
    GUIManager& ui = *RootManager::uiManager;
    const VirtualCamera& camera = *RootManager::cameraManager->defaultCamera;
    // Copied before anything moves the camera, since the offset read through the reference changes
    // later.
    const Vec3 nearest = camera.followOffset;
    // The range grows by half here, but the offset by a ninth only.
    const Vec3 widest = nearest * (10.0f / 9);
    Me().stats.AddStat(StatType::AttackRange, 0.5f);
    const auto framingAfter = [&](bool isRingOn) {
        ui.options.inGameAttackRangeEnabled = isRingOn;
        ui.OptionsUpdated();
        Hero().rangeArea->UpdateRange();
        RunSeconds(0.4);
        return camera.followOffset;
    };

    EXPECT_THAT(framingAfter(true), IsNear(nearest, 0.01f)) << "between waves";
    Gameplay().OnWaveStart();
    EXPECT_THAT(framingAfter(false), IsNear(widest, 0.01f)) << "in a wave, with the ring hidden";
    EXPECT_THAT(framingAfter(true), IsNear(widest, 0.01f)) << "in a wave, with the ring shown";
}

TEST_F(PlayerWidgets, TheAmmoCounterFollowsShotsAndReloads) {
    AmmoDisplayController& display = *Hero().ammoDisplay;
    Hero().inputController->SetEnabled(true);
    Hero().attacker->SetEnabled(true);
    Dummy({0, 0, 6}, 100000);
    EXPECT_TRUE(game.RunUntil(2, [&] { return display.ammo->Text() == "19"; }));
    // The fill falls as the reload goes on, so below 0.5 more than half of it is over while the
    // counter still reads 0.
    ASSERT_TRUE(game.RunUntil(15, [&] { return display.reloadVisual->FillAmount() < 0.5f; }));
    EXPECT_EQ(display.ammo->Text(), "0");
    EXPECT_TRUE(game.RunUntil(0.7, [&] { return display.ammo->Text() == "20"; }));
    EXPECT_EQ(display.reloadVisual->FillAmount(), 1);
}

// The ring is done 0.2 s before the gun, and at once for a reload as short as that.
TEST_F(PlayerWidgets, TheReloadRingEndsAFifthOfASecondEarly) {
    AmmoDisplayController& display = *Hero().ammoDisplay;
    display.SetMaxAmmo(20);
    const auto startReload = [&](float seconds) {
        display.UpdateAmmo(3);
        display.ReloadStart(seconds);
    };

    startReload(1.2f);
    RunSeconds(0.9);
    EXPECT_EQ(display.ammo->Text(), "3");
    // The ring runs for 1.2 - 0.2 = 1 s, so after 0.9 s a tenth is left.
    EXPECT_NEAR(display.reloadVisual->FillAmount(), 0.1f, 0.03f);
    // 1.05 s in all: past the ring's end at 1 s, but before the reload's own at 1.2 s.
    RunSeconds(0.15);
    EXPECT_EQ(display.ammo->Text(), "20");
    EXPECT_EQ(display.reloadVisual->FillAmount(), 1);

    for (const float instant : {0.2f, 0.1f}) {
        startReload(instant);
        RunFrames(2);
        EXPECT_EQ(display.ammo->Text(), "20") << instant;
        EXPECT_EQ(display.reloadVisual->FillAmount(), 1) << instant;
    }
}

TEST_F(PlayerWidgets, TheProgressRingRunsOneActionUnlessCanceled) {
    ProgressController& ring = *Hero().interactor->progressController;
    std::string done;
    ring.StartProgress(0.7f, 360, 0, [&] { done += "canceled "; });
    RunSeconds(0.5);
    ring.EndProgress();
    ring.StartProgress(0.7f, 360, 0, [&] { done += "first "; });
    // This start comes while the first action runs and is ignored. Had it taken over, the ring
    // would be gone after 0.1 s, and not still active 0.6 s on.
    ring.StartProgress(0.1f, 360, 0, [&] { done += "second "; });
    RunSeconds(0.6);
    EXPECT_TRUE(ring.node().IsActive());
    RunSeconds(0.2);
    EXPECT_EQ(done, "first ");
    EXPECT_FALSE(ring.node().IsActive());
}
