/*
 * Follows the buying of ground from its price to the walls that rise around it. The tests put the
 * hero on a zone's pay square, set his resource and let time pass, then read the result from the
 * zone, the saved progress, the walls and the navigation grid. Several restart the game to see
 * that payments and bought zones last. Others cover the prompt that points out the first zone
 * after a wave, where camera, pointing hand and start button depend on one another.
 */
#include "BaseFixture.h"
#include "engine/nav/NavGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/progress/TalentManager.h"
#include "game/run/CameraManager.h"

class Expansion : public BaseFixture {
protected:
    static Vec3 PaySquareOf(int uid) { return Ground(uid).interactController->node().Position(); }
    static bool IsFingerShown() { return Gameplay().world->FindChild("TutorialFinger"); }

    /// Around the pointing hand, which faces the camera, in a `PointerEvent`'s pixels.
    static Rect HandOnScreen() {
        const Node& hand = *Gameplay().world->FindChild("TutorialFinger")->FindChild("Hand");
        const Camera& camera = *Camera::Main();
        const Vec2 half = hand.Get<SpriteRenderer>().size / 2.0f;
        const Vec3 right = camera.node().Right() * half.x, up = camera.node().Up() * half.y;
        const float height = Service<Screen>().size.y;
        // Starts inside out, so that the first corner sets all four edges.
        Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& corner : {right + up, right - up, -right + up, -right - up}) {
            const Vec3 seen = camera.WorldToScreen(hand.Position() + corner);
            // The camera counts y from the bottom of the screen, a pointer event from the top.
            const Vec2 pixel{seen.x, height - seen.y};
            rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
        }
        return rect;
    }
};

TEST_F(Expansion, PricesShareOutWhatTheChapterDrops) {
    LaunchWith({});
    // Ground, four turrets of three levels, a follower, a vest at a third of its price, one upgrade and a drone.
    constexpr float fullBase = 300 + 600 + 900 + 4 * (500 + 750 + 1130) + 1000 + 200 + 1000 + 1000;
    // The sum is 14520, so 726 enemies at 20 each would give a multiplier of exactly 1.
    EXPECT_FLOAT_EQ(Gameplay().chapterPriceMultiplier, WaveController::GetTotalEnemyCount() * 20 / fullBase);

    const struct {
        int chapter, uid;
        float factor;
        int price;
    } cases[] = {{1, 101, 1, 300},  {2, 101, 1, 180},  {2, 102, 1, 360},
                 {2, 104, 1, 1200}, {2, 115, 1, 3000}, {1, 101, 1.01f, 310}};
    // Looked up before the loop, which gives this same zone other uids; `Ground(101)` could miss
    // it after that.
    ExpandController& zone = Ground(101);
    for (const auto& [chapter, uid, factor, price] : cases) {
        Levels().currentChapter = chapter;
        Gameplay().chapterPriceMultiplier = factor;
        zone.uid = uid;
        // The price follows from chapter, uid and multiplier alone. The last case shows the
        // rounding: 300 times 1.01 is 303, which goes up to the next ten, 310.
        zone.UpdatePrice();
        EXPECT_EQ(zone.zoneUnlockCost, price) << uid << " in chapter " << chapter;
    }
}

TEST_F(Expansion, TheFirstZoneIsPointedOutAfterTheFirstWave) {
    LaunchIntoRun();
    EXPECT_FALSE(Ground(101).node().IsActive());
    EndWave();
    // Only the first zone appears, as its neighbor waits until it is bought.
    EXPECT_TRUE(Ground(101).node().IsActive());
    EXPECT_FALSE(Ground(102).node().IsActive());
    EXPECT_TRUE(IsFingerShown());
    EXPECT_FALSE(IsTextVisible("START WAVE"));
    // The prompt lasts about three seconds, and the start button's text is held back until it is
    // over.
    RunSeconds(3.1);
    EXPECT_FALSE(IsFingerShown());
    EXPECT_TRUE(IsTextVisible("START WAVE"));
}

// A death while the camera is away, to a lingering hazard or by giving up in the options, keeps the fallen player in
// view once the prompt is over, and the wave cannot be started from the revive offer or the failure behind it.
TEST_F(Expansion, APlayerWhoFallsWhileTheFirstZoneIsPointedOutIsShownFallen) {
    const auto startButtonShown = [] { return Gui().startWaveButton->IsActiveSelf(); };
    for (const bool isReviveUsed : {false, true}) {
        SCOPED_TRACE(isReviveUsed ? "failed" : "offered a revive");
        game.Quit();
        // Clears what the previous pass saved, so that both begin with an untouched first chapter.
        PutProgress({});
        LaunchIntoRun();
        Gameplay().isReviveUsed = isReviveUsed;
        EndWave();
        // The fall has to come while the camera is still away, otherwise the test would prove
        // nothing.
        ASSERT_TRUE(Gameplay().isCameraOnPrompt);
        Gameplay().Lose(false, false);
        // Outlasts the prompt, whose end must not take the camera back from the fallen player.
        RunSeconds(3.5);
        EXPECT_FALSE(Gameplay().isCameraOnPrompt);
        const CameraManager& cameras = *RootManager::cameraManager;
        EXPECT_EQ(cameras.currentCameraState, CameraState::Lose);
        EXPECT_EQ(cameras.Camera(CameraState::Lose).follow.Get(), &Hero().node());
        EXPECT_FALSE(startButtonShown());
        if (isReviveUsed) continue;

        Gameplay().Revive();
        RunSeconds(1);
        EXPECT_EQ(cameras.currentCameraState, CameraState::Default);
        EXPECT_TRUE(startButtonShown());
    }
}

// The first wave's end points out the first zone, beside the player, as his experience and the mended walls are
// announced over him: on every screen shape the texts and the hand are read apart for the whole prompt.
TEST_F(Expansion, TheFingerOnTheFirstZoneStaysClearOfTheNewsOverThePlayer) {
    constexpr int waveExperience = 240;
    for (const Vec2& screen : {Vec2(600, 1200), Vec2(390, 844), Vec2(600, 800)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        game.Quit();
        // Changed between quitting and launching, so that the next game starts with this screen.
        game.settings.screenSize = screen;
        LaunchIntoRun();
        Gameplay().OnWaveStart();
        // The experience has to be there before the wave's end announces it, which is why
        // `EndWave` is not used here.
        RootManager::talentManager->collectedXp = waveExperience;
        Waves().Start(Gameplay().OnWaveEnd());
        int seen = 0;
        // At most 2.9 seconds, so the sampling stays within the prompt.
        for (int step = 0; step < 29 && IsFingerShown(); ++step) {
            RunSeconds(0.1);
            if (!IsFingerShown()) break;
            const Rect hand = HandOnScreen();
            for (const UiSurvey::SeenLabel& label : UiSurvey::Take().labels) {
                // Only labels that hang on the player count as news over him.
                if (!label.node->IsWithin(Hero().node())) continue;
                if (label.text.find("XP") != std::string::npos) ++seen;
                EXPECT_TRUE(label.rect.Intersection(hand).IsEmpty())
                    << label.text << " after " << step + 1 << " tenths";
            }
        }
        // Without this, the test would also pass if no text had been shown at all.
        EXPECT_GT(seen, 5) << "the experience was hardly shown";
    }
}

TEST_F(Expansion, AChapterThatIsResumedOrRetriedLaterStillShowsTheFirstZone) {
    PutProgress({.level = 5});
    LaunchIntoRun();
    EXPECT_TRUE(Ground(101).node().IsActive());
    // Ends the chapter as well, and a second later a run must be on again with the first zone
    // still offered.
    Levels().OnChapterEnd(true);
    RunSeconds(1);
    ASSERT_TRUE(Gameplay().IsInGame());
    EXPECT_TRUE(Ground(101).node().IsActive());
}

TEST_F(Expansion, StandingOnTheSquarePaysInTenthsWhileTheResourceLasts) {
    LaunchWith({}, 0);
    ExpandController& zone = Ground(101);
    const int tenth = zone.zoneUnlockCost / 10;
    // At a price of 300 a tenth is 30 and the resource 95: three payments leave 5, too little for
    // a fourth, and the square still asks for 210.
    PlayerPreferences::Instance().chapterProgress.resource = 3 * tenth + 5;
    StepOn(PaySquareOf(101));
    RunSeconds(1);
    EXPECT_EQ(Resource(), 5);
    EXPECT_EQ(zone.interactController->text->Text(), std::to_string(7 * tenth));
    EXPECT_FALSE(zone.wallsGenerated);

    // One tenth more than is still owed, so that exactly one must be left when the zone is bought.
    PlayerPreferences::Instance().chapterProgress.resource = 8 * tenth;
    RunSeconds(3);
    EXPECT_EQ(Resource(), tenth);
    // Six by five segments, less two gates of two.
    EXPECT_EQ(Walls().size(), 18);
    EXPECT_TRUE(Ground(102).node().IsActive());
    EXPECT_EQ(*SavedProgress().expandZones, std::vector{101});
    const GridMap& map = Gameplay().grid->Map();
    // The start point is now walled in, with no way to the ground beyond.
    EXPECT_FALSE(map.AreJoined(map.NodeAt({}), map.NodeAt({0, 14})));
}

TEST_F(Expansion, WhatWasPaidIsKeptOverARestartAndTheRestBuysTheZone) {
    LaunchWith({}, 0);
    const int tenth = Ground(101).zoneUnlockCost / 10;
    PlayerPreferences::Instance().chapterProgress.resource = 3 * tenth + 5;
    StepOn(PaySquareOf(101));
    RunSeconds(1);
    ASSERT_EQ(Resource(), 5);

    RestartIntoRun();
    // Looked up again, since the restart has built new zones.
    ExpandController& zone = Ground(101);
    EXPECT_EQ(Resource(), 5);
    EXPECT_FALSE(zone.wallsGenerated);
    EXPECT_EQ(zone.interactController->text->Text(), std::to_string(7 * tenth));
    // The fill shows the share still owed, not the share paid.
    EXPECT_FLOAT_EQ(zone.interactController->fillImage->FillAmount(), 0.7f);

    PlayerPreferences::Instance().chapterProgress.resource = 7 * tenth;
    StepOn(PaySquareOf(101));
    RunSeconds(2);
    EXPECT_TRUE(zone.wallsGenerated);
    EXPECT_EQ(Resource(), 0);
    EXPECT_EQ(*SavedProgress().expandZones, std::vector{101});
    // A bought zone is listed as such, and its part payment must not stay behind beside it.
    EXPECT_TRUE(SavedProgress().zonePayments->empty());
}

TEST_F(Expansion, ASavedPaymentThatCoversTheZonesPriceHasBoughtIt) {
    PutProgress({.level = 2, .zonePayments = NewSharedList<ZonePayment>({{101, 1'000'000}})});
    LaunchIntoRun();
    EXPECT_TRUE(Ground(101).wallsGenerated);
    // The payment far exceeds the price, yet the snapshot holds the zone as bought and carries no
    // remainder over.
    const ChapterProgress snapshot = Gameplay().CalculateCurrentProgress();
    EXPECT_EQ(*snapshot.expandZones, std::vector{101});
    EXPECT_TRUE(snapshot.zonePayments->empty());
}

TEST_F(Expansion, AllOfTheDrawnSquarePaysAndNothingBesideIt) {
    LaunchWith({}, 0);
    ExpandController& zone = Ground(101);
    Node& face = *zone.interactController->border->node().Parent();
    // Measured from the drawn face and its scale in the world, so the cases move with the square
    // if its size changes.
    const float half = UiRect::Of(face).Size().x * face.WorldScale().x / 2;
    const Vec3 center = PaySquareOf(101);
    const struct {
        Vec3 offset;
        bool pays;
    } cases[] = {{{half - 0.1f, 0, half - 0.1f}, true},
                 {{0.1f - half, 0, 0.1f - half}, true},
                 {{0, 0, 0.2f - half}, true},
                 {{half + 0.6f, 0, 0}, false},
                 {{0, 0, -half - 0.6f}, false}};
    for (const auto& [offset, pays] : cases) {
        // Leads the player off the square first, so that every case begins with a fresh step and
        // the resource is not spent before he takes it.
        StepOn(center + Vec3(0, 0, -8));
        // A single payment's worth: the resource drops to 0 if the spot pays and stays whole if it
        // does not.
        PlayerPreferences::Instance().chapterProgress.resource = zone.zoneUnlockCost / 10;
        StepOn(center + offset);
        RunSeconds(0.5);
        EXPECT_EQ(Resource() == 0, pays) << offset.x << ", " << offset.z;
    }
}

TEST_F(Expansion, APlayerWhoPaysFromTheSquaresEdgeIsNotCaughtInWhatRisesThere) {
    // The first zone's supplies rise just below its square's right end, by the wall.
    const Vec3 edges[] = {{5.3f, 0, -1.9f}, {5.5f, 0, -1.9f}};
    for (const Vec3& edge : edges) {
        LaunchWith({});
        // Keeps the hero's own height, as the edges are given at ground level.
        Hero().node().SetPosition(WithY(edge, Hero().node().Position().y));
        RunSeconds(2.5);
        ASSERT_TRUE(Ground(101).wallsGenerated);
        for (const Vec2& push : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec3 before = Hero().node().Position();
            game.Send(StickEvent{push.x, push.y});
            RunSeconds(0.3);
            // Each push must move him more than one unit in 0.3 seconds. A player stuck in a wall
            // or in the supplies would stay nearly where he was.
            EXPECT_GT(Distance(Hero().node().Position(), before), 1)
                << edge.x << ", " << edge.z << " pushed " << push.x << ", " << push.y;
        }
        game.Send(StickEvent{0, 0});
        game.Quit();
    }
}

TEST_F(Expansion, ASquareThatComesBackUnderThePlayerAfterAWaveTakesPayment) {
    LaunchWith({101}, 0);
    // He arrives with nothing to spend, so the zone cannot be bought before the wave.
    StepOn(PaySquareOf(103));
    Gameplay().OnWaveStart();
    RunSeconds(1);
    Waves().Start(Gameplay().OnWaveEnd());
    // Given only once the wave is over. He has not left the spot, so payment must start without a
    // new step onto the square.
    PlayerPreferences::Instance().chapterProgress.resource = Ground(103).zoneUnlockCost;
    RunSeconds(2);
    EXPECT_TRUE(Ground(103).wallsGenerated);
    EXPECT_EQ(Resource(), 0);
}

TEST_F(Expansion, NeighborsMergeIntoOneEnclosureOfOneLevelAlsoAfterARestart) {
    LaunchWith({101}, plenty, 2);
    StepOn(PaySquareOf(102));
    RunSeconds(3);
    // The first pass checks the walls as they were just built, the second as they are restored
    // from the save.
    for (int launch = 0; launch < 2; ++launch) {
        // The new zone has 16 segments, and both lose the 4 of the shared edge.
        EXPECT_EQ(Walls().size(), 18 + 16 - 2 * 4);
        // Walls of level 2 have 240 hit points, those of the new zone too.
        for (const Ref<WallController>& wall : Walls()) EXPECT_EQ(wall->hp, 240);
        const GridMap& map = Gameplay().grid->Map();
        // The first point lies in the new zone, which is now open to the start point, while the
        // second lies outside the walls.
        EXPECT_TRUE(map.AreJoined(map.NodeAt({}), map.NodeAt({-9, 3})));
        EXPECT_FALSE(map.AreJoined(map.NodeAt({}), map.NodeAt({0, 14})));
        RestartIntoRun();
    }
}

TEST_F(Expansion, ALevelUpInTheMidstOfAnotherLeavesTheWallsInPlace) {
    LaunchWith({101}, 0, 3);
    // The calls come 0.2 seconds apart, before the walls have settled from the one before.
    // Starting from level 3, three of them end at 5.
    for (int tap = 0; tap < 3; ++tap) {
        Ground(101).LevelUp();
        RunSeconds(0.2);
    }
    RunSeconds(1.5);
    EXPECT_EQ(Gameplay().wallLevel, 5);
    for (const Ref<WallController>& wall : Walls()) {
        EXPECT_EQ(wall->hp, 540);
        // Walls move and change size as they level up. Each must end on the ground at full scale,
        // and not keep a half-way pose from an interrupted rise.
        EXPECT_NEAR(wall->node().Position().y, 0, 0.001f);
        EXPECT_NEAR(wall->node().LocalScale().x, 1, 0.001f);
    }
}

TEST_F(Expansion, InTheInfiniteWaveGroundIsBoughtFromAPopupThatPauses) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    LaunchIntoRun();
    PlayerPreferences::Instance().chapterProgress.resource = 250;
    StepOn(PaySquareOf(101));
    // Standing on the square opens the popup and pays nothing by itself.
    RunSeconds(1);
    EXPECT_TRUE(GameplayManager::isGamePaused());
    Tap("BuyButton");
    RunFrames(2);
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_TRUE(Ground(101).wallsGenerated);
    // The whole price of 200 is taken at once, out of 250, and not in tenths.
    EXPECT_EQ(Resource(), 50);
}
