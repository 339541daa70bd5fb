#include "content/base/TurretSpot.h"
#include "drive/bot/Bot.h"
#include "engine/physics/Collider.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretInteractPopUpController.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/menus/FeatureManager.h"
#include "game/menus/OptionsController.h"
#include "game/ui/InterfaceTest.h"
#include "game/ui/hud/TopPanelController.h"
#include "game/ui/lucky/LuckyDropController.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InfiniteWave : public InterfaceTest {
protected:
    InfiniteWave() { Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})"); }

    /// With a player who neither shoots nor dies.
    void Begin(const ChapterProgress& progress) {
        PutProgress(progress);
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        LaunchIntoRun();
        Gui().ClosePopups();
        Hero().attacker->SetEnabled(false);
        HeroBar().SetMaxHp(1e9f);
    }

    static int Passed() { return ToInt(Waves().GetInfiniteWavePassedSeconds()); }
    static std::string Timer() { return Gui().topPanelController->timerText->Text(); }

    /// Removes what has come since the last look.
    static std::vector<Ref<CharActor>> ClearField() {
        for (const Ref<CharActor>& actor : Gameplay().enemies) Destroy(actor->node());
        return std::exchange(Gameplay().enemies, {});
    }

    /// Notes, with its second, each thing that the schedule starts.
    void Watch() {
        const WaveController& waves = Waves();
        const std::pair<std::string, bool> states[] = {
            {"elites", waves.isParagonForced},
            {"break", waves.isBreakActive},
            {"boss", waves.isBossEnemyPauseStarted},
            {"super", waves.forcedSuperParagonCount > 0},
            {"bandits", IsTextVisible("BANDITS INCOMING!")},
        };
        for (const auto& [name, isOn] : states) {
            if (isOn && !running[name]) seen.push_back(fmt::format("{} {}", name, Passed()));
            running[name] = isOn;
        }
    }

    std::vector<std::string> Interstitials() const {
        std::vector<std::string> placements;
        for (const Json& report : Reports("interstitial")) placements.push_back(report["placement"]);
        return placements;
    }

    /// Returns paused at the start of the three-second look at the first zone, on a new launch. `first` opens what
    /// is already open as the look begins.
    void LookAtTheFirstZone(const std::function<void()>& first = {}) {
        game.Quit();
        Put(PlayerPreferences::TUTORIAL_STATUS, 0);
        // Two pickups short of a level-up, whose choice would hold the fight too.
        Begin({.resource = 199});
        if (first) first();
        for (int pickup : {1, 1})
            RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, pickup);
        ASSERT_TRUE(GameplayManager::isGamePaused());
        ASSERT_TRUE(Gameplay().isCameraOnPrompt);
    }

    struct HeldPopup {
        std::string_view name;
        std::function<void()> open, close;
    };

    /// Closed `closedAt` real seconds into the three-second look at the first zone, `popup` leaves the fight held
    /// until both it and the look are over.
    void ExpectHeldUntilItAndTheLookAreOver(const HeldPopup& popup, float closedAt) {
        constexpr float lookSeconds = 3;
        constexpr float closingSeconds = 1;
        const std::string when = fmt::format("{} closed at {}", popup.name, closedAt);
        RunSeconds(closedAt);
        EXPECT_TRUE(GameplayManager::isGamePaused()) << when;
        popup.close();
        RunSeconds(closingSeconds);
        EXPECT_EQ(GameplayManager::isGamePaused(), closedAt + closingSeconds < lookSeconds) << when;
        RunSeconds(lookSeconds);
        EXPECT_FALSE(GameplayManager::isGamePaused()) << when;
    }

    std::vector<std::string> seen;
    std::map<std::string, bool> running;
};

const std::vector<std::string> firstChapter{"elites 90",  "super 120", "break 126",   "bandits 180",
                                            "elites 240", "break 276", "bandits 300", "boss 330"};

TEST_F(InfiniteWave, TheFirstChapterKeepsItsScheduleAndIsWonAfterSevenMinutes) {
    Begin({});
    EXPECT_TRUE(IsTextVisible("Survive 7 Minutes!"));
    EXPECT_EQ(Waves().GetTotalInfiniteEnemyCount(), 945);

    std::map<int, int> arrivals, elites;
    std::vector<std::string> specials;
    int savedLevel = 0;
    for (int frame = 0; Gameplay().IsInGame() && frame < 421 * 60; ++frame) {
        savedLevel = SavedProgress().level;
        RunFrames(1);
        if (frame % 6 == 0 || Waves().forcedSuperParagonCount > 0) Watch();
        for (const Ref<CharActor>& actor : ClearField()) {
            ++arrivals[Passed()];
            elites[Passed()] += actor->enemy->isParagon;
            if (actor->enemy->isSuperParagon) specials.emplace_back("super");
            if (actor->isInGameBoss()) specials.push_back(actor->node().name);
        }
    }
    EXPECT_EQ(seen, firstChapter);
    EXPECT_THAT(specials, ElementsAre("super", "Behemoth"));

    const auto sum = [](const std::map<int, int>& counts, int from, int to) {
        int total = 0;
        for (const auto& [second, count] : counts) total += second >= from && second < to ? count : 0;
        return total;
    };
    // From, to, and how many come in between.
    const int spans[][3] = {{10, 20, 10},   {40, 50, 15},  {70, 80, 20},  {128, 135, 0},
                            {140, 150, 30}, {278, 285, 0}, {332, 359, 0}, {365, 375, 30}};
    for (const auto& [from, to, count] : spans) EXPECT_NEAR(sum(arrivals, from, to), count, count / 10) << from;
    EXPECT_NEAR(sum(elites, 0, 119), 15 * 2, 2);

    EXPECT_EQ(Gameplay().gameState, GameState::WinStage);
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(Passed(), 420);
    // Its last slice was saved, and then the win saved the next chapter in its place.
    EXPECT_EQ(savedLevel, 10);
    EXPECT_EQ(std::tuple(SavedProgress().chapter, SavedProgress().level), std::tuple(2, 1));
}

TEST_F(InfiniteWave, AResumedChapterSkipsWhatIsPastAndAnnouncesItsInterstitials) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true, "infiniteWaveFsInterval": 150},
                  "AdConfig": {"fsFirstInstallProtectionMinutes": -1}})");
    Begin({.chapter = 2, .level = 11});
    EXPECT_EQ(Waves().GetTotalInfiniteEnemyCount(), 1755);
    EXPECT_EQ(Timer(), "07:59");
    EXPECT_TRUE(Waves().isWallsJustRepaired);

    std::string boss;
    bool wasAdAnnounced = false;
    game.RunUntil(125, [&] {
        Watch();
        wasAdAnnounced |= IsTextVisible("A very short ad in 3...");
        for (const Ref<CharActor>& actor : ClearField()) boss = actor->isInGameBoss() ? actor->node().name : boss;
        return Passed() > 362;
    });
    EXPECT_THAT(seen, ElementsAre("break 270", "super 300", "bandits 300", "boss 360"));
    EXPECT_EQ(boss, "Plaguebringer");
    EXPECT_TRUE(wasAdAnnounced);
    EXPECT_THAT(Interstitials(), ElementsAre("Infinite_Wave_Mid_Game"));
    EXPECT_EQ(SavedProgress().level, 16);
}

TEST_F(InfiniteWave, TheTimerWaitsForAReviveAndTheLossCountsOnceTowardsAds) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true},
                  "AdConfig": {"fsFirstInstallProtectionMinutes": -1}})");
    Begin({.level = 3});
    Gameplay().Lose(false, false);
    const int diedAt = Passed();
    RunSeconds(5);
    EXPECT_EQ(Passed(), diedAt);
    EXPECT_EQ(SavedProgress().level, 1);

    TapNode("ReviveButton");
    RunSeconds(30);
    EXPECT_NEAR(Passed(), diedAt + 30, 1);
    EXPECT_EQ(SavedProgress().level, 3);
    EXPECT_GT(Waves().spawnCount, 40);

    Gameplay().Lose(false, false);
    ASSERT_TRUE(game.RunUntil(15, [] { return IsTextVisible("Continue"); }));
    EXPECT_TRUE(IsTextVisible("Time Survived:"));
    EXPECT_TRUE(IsTextVisible("01:5"));
    RunSeconds(1);
    Tap("Continue");
    RunSeconds(1);
    EXPECT_THAT(Interstitials(), ElementsAre("Wave_Failed"));
}

// The infinite wave ends only with its chapter, so the close-up of the win that follows offers none of the menu's ways
// out, which the menu brings back.
TEST_F(InfiniteWave, TheWinsCloseUpOffersNoWayIntoTheMenu) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}, "GameplayConfig": {"isPlinkoActive": false},
                  "UltiConfig": {"enabled": true}})");
    Begin({});
    const std::string_view waysOut[] = {"ShopTabButton", "BattleTabButton", "MissionsButton", "UltimatesButton"};
    const auto offered = [&waysOut] {
        std::set<std::string_view> names;
        for (std::string_view name : waysOut) {
            if (TapPointOfButton(name)) names.insert(name);
        }
        return names;
    };
    Waves().waveTimer = 0.5f;
    ASSERT_TRUE(game.RunUntil(1, [] { return Gameplay().gameState == GameState::WinStage; }));
    std::set<std::string_view> offeredInCloseUp;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        offeredInCloseUp.merge(offered());
        RunFrames(1);
    }
    EXPECT_THAT(offeredInCloseUp, IsEmpty());
    ASSERT_TRUE(game.RunUntil(10, [] { return IsTextVisible("Continue"); }));
    RunSeconds(1);
    Tap("Continue");
    // Past the news of what the win has unlocked.
    for (RunSeconds(1); RootManager::featureManager->AnimationInProgress(); RunSeconds(0.6)) {
        RunSeconds(1.1);
        TapNode("AnnouncementCover");
    }
    EXPECT_EQ(offered(), std::set(std::begin(waysOut), std::end(waysOut)));
}

TEST_F(InfiniteWave, WoodIsExperienceAgainstAThresholdThatGrowsWithTheLevel) {
    const auto pickUp = [](int count) {
        RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, count);
    };
    // The wave's enemies leave 20 wood each, and half as much again is needed to reach the last level.
    const auto share = [](float enemies, int levels) { return enemies * 20 * 1.5f / static_cast<float>(levels); };
    const float firstChapterShare = share(945, 13);
    Begin({});
    GameplayManager& run = Gameplay();
    pickUp(98);
    EXPECT_EQ(run.playerLevel, 1);
    // A pickup well past the threshold brings one level, and its rest counts towards the next.
    pickUp(250);
    EXPECT_EQ(run.playerLevel, 2);
    EXPECT_EQ(run.curExp, 249);
    pickUp(1);
    EXPECT_EQ(run.playerLevel, 3);
    EXPECT_EQ(run.curExp, 151);

    std::vector<float> thresholds;
    while (run.playerLevel < 13) {
        thresholds.push_back(run.nextExp);
        pickUp(ToInt(std::ceil(run.nextExp - run.curExp)));
    }
    const std::vector<float> expected{0.3f * firstChapterShare, 0.5f * firstChapterShare};
    ASSERT_EQ(thresholds.size(), 10);
    EXPECT_FLOAT_EQ(thresholds[0], expected[0]);
    EXPECT_FLOAT_EQ(thresholds[1], expected[1]);
    for (size_t i = 2; i < thresholds.size(); ++i) EXPECT_FLOAT_EQ(thresholds[i], firstChapterShare) << i;
    pickUp(100000);
    EXPECT_EQ(run.playerLevel, 13);
    EXPECT_EQ(Gui().topPanelController->powerLevel->Text(), "Lv. 13");
}

// Two levels at once owe two picks; the first pick saves the run, and a close before the second must not lose it. The
// wood that brings them also shows the first zone, which holds the fight for a while before the choice.
TEST_F(InfiniteWave, APickStillOwedWhenTheGameIsClosedIsOfferedOnTheResume) {
    const auto pickFirstOffer = [this] {
        ASSERT_TRUE(game.RunUntil(6, [] { return Gameplay().upgradeUi->isActive; }));
        RunSeconds(1);
        UpgradeUIController& choice = *Gameplay().upgradeUi;
        choice.UpgradeClicked(choice.possibleUpgrades.front());
    };
    Begin({});
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, 250);
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, 1);
    ASSERT_EQ(Gameplay().playerLevel, 3);
    pickFirstOffer();
    RunSeconds(0.5);
    ASSERT_EQ(SavedProgress().upgrades->size(), 1);

    RestartIntoRun();
    Gui().ClosePopups();
    EXPECT_EQ(Gameplay().playerLevel, 3);
    pickFirstOffer();
    RunSeconds(2);
    EXPECT_EQ(SavedProgress().upgrades->size(), 2);
    EXPECT_EQ(SavedProgress().upgradesOwed, 0);
    EXPECT_FALSE(Gameplay().upgradeUi->isActive);

    RestartIntoRun();
    Gui().ClosePopups();
    RunSeconds(2);
    EXPECT_FALSE(Gameplay().upgradeUi->isActive) << "a pick was offered twice";
}

// The timed chapter's level counter stops at its count of waves well before the time is up, and the field is often
// clear then, as in a break or once the player has caught up: a level-up must still bring its choice.
TEST_F(InfiniteWave, ALevelUpInTheLastSliceOnAClearFieldOffersItsChoice) {
    Begin({.level = LevelManager::tutorialWaveCount});
    RunSeconds(2);
    ClearField();
    ASSERT_THAT(Gameplay().enemies, IsEmpty());
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, 99);
    ASSERT_EQ(Gameplay().playerLevel, 2);
    EXPECT_TRUE(game.RunUntil(2, [] { return Gameplay().upgradeUi->isActive; }));
}

TEST_F(InfiniteWave, TheLastLevelsOfLaterChaptersTakeLonger) {
    const float laterChapterShare = 1755 * 20 * 1.5f / 21;
    Begin({.chapter = 2, .level = 1, .playerLevel = 17});
    EXPECT_FLOAT_EQ(Gameplay().nextExp, laterChapterShare);
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, ToInt(laterChapterShare) + 1);
    EXPECT_EQ(Gameplay().playerLevel, 18);
    EXPECT_FLOAT_EQ(Gameplay().nextExp, 1.5f * laterChapterShare);
}

TEST_F(InfiniteWave, NoTimeHasPassedBeforeTheFirstGamesButtonIsTapped) {
    LaunchIntoRun();
    RunSeconds(3);
    EXPECT_EQ(Passed(), 0);
    EXPECT_THAT(Gameplay().enemies, IsEmpty());
    TapNode("StartWaveButton");
    RunFrames(5);
    EXPECT_TRUE(IsTextVisible("06:59"));
}

TEST_F(InfiniteWave, AFirstGameKeepsItsStartButtonUntilItsWaveIsStarted) {
    LaunchIntoRun();
    const auto isButtonShown = [] { return Gui().startWaveButton->IsActiveSelf(); };
    // The squares of the base hide the button while the player stands on one.
    const auto square = std::ranges::find_if(Gameplay().expandZones, [](const Ref<ExpandController>& zone) {
        return zone->interactController && zone->interactController->node().IsActive();
    });
    ASSERT_NE(square, Gameplay().expandZones.end());
    for (const Vec3& place : {(*square)->interactController->node().Position(), Vec3(0)}) {
        Hero().node().SetPosition(place);
        RunSeconds(0.5);
    }
    EXPECT_TRUE(isButtonShown()) << "after a square";

    // Wood that lies on the island: reaching 200 looks at the first zone.
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, 200);
    ASSERT_TRUE(GameplayManager::isGamePaused());
    RunSeconds(4);
    EXPECT_TRUE(isButtonShown()) << "after the look at the first zone";

    Gameplay().Lose(false, false);
    RunSeconds(4);
    TapNode("ReviveButton");
    RunSeconds(1);
    EXPECT_TRUE(isButtonShown()) << "after a revive";
    // The wood's level-up owes a choice, which the death held back until the revive.
    ASSERT_TRUE(game.RunUntil(2, [] { return Gameplay().upgradeUi->isActive; }));
    RunSeconds(1);
    UpgradeUIController& choice = *Gameplay().upgradeUi;
    choice.UpgradeClicked(choice.possibleUpgrades.front());
    RunSeconds(1);

    TapNode("StartWaveButton");
    RunFrames(5);
    EXPECT_TRUE(IsTextVisible("06:59"));
    EXPECT_FALSE(isButtonShown());
    Waves().waveTimer = 0.5f;
    RunSeconds(1);
    ASSERT_EQ(Gameplay().gameState, GameState::WinStage);
    EXPECT_FALSE(isButtonShown()) << "after the win";
}

TEST_F(InfiniteWave, ThePickupThatMakesTheFirstZoneAffordableLooksAtIt) {
    Begin({.resource = 150});
    const auto pickUp = [](int wood) {
        RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, wood);
    };
    pickUp(49);
    EXPECT_FALSE(GameplayManager::isGamePaused());
    pickUp(1);
    EXPECT_TRUE(GameplayManager::isGamePaused());
    EXPECT_TRUE(PlayerPreferences::Instance().IsAnyInGameTutorialSeen());
    RunSeconds(4);
    EXPECT_FALSE(GameplayManager::isGamePaused());
}

TEST_F(InfiniteWave, AZoneShownWithoutALookLeavesTheFightGoing) {
    // A player who has reached the second island is shown no finger and no look, and so nothing would end a pause.
    PutPlayerWhoHasReached(2, game.settings.screenSize);
    Begin({.chapter = 1, .resource = 200});
    EXPECT_TRUE(PlayerPreferences::Instance().IsAnyInGameTutorialSeen());
    const auto first = std::ranges::find_if(Gameplay().expandZones, [](const auto& zone) { return zone->isTutorial; });
    ASSERT_NE(first, Gameplay().expandZones.end());
    EXPECT_TRUE((*first)->node().IsActive());
    EXPECT_FALSE(GameplayManager::isGamePaused());
}

TEST_F(InfiniteWave, ThePauseMenuOutlastsTheLookAtTheFirstZone) {
    Begin({.resource = 200});
    ASSERT_TRUE(GameplayManager::isGamePaused());
    TapNode("PauseButton");
    RunSeconds(4);
    EXPECT_TRUE(GameplayManager::isGamePaused());
    TapNode("DoneButton");
    RunSeconds(1);
    EXPECT_FALSE(GameplayManager::isGamePaused());
}

TEST_F(InfiniteWave, ThePauseMenuClosedDuringTheLookAtTheFirstZoneLeavesTheFightHeldUntilTheLookEnds) {
    // Real seconds into the three-second look; the later one leaves the menu still fading out as the look ends.
    for (const float closedAt : {1.0f, 2.9f}) {
        LookAtTheFirstZone();
        TapNode("PauseButton");
        RunSeconds(closedAt);
        TapNode("DoneButton");
        RunFrames(2);
        EXPECT_TRUE(GameplayManager::isGamePaused()) << "closed at " << closedAt;
        RunSeconds(3.5f - closedAt);
        EXPECT_FALSE(GameplayManager::isGamePaused()) << "closed at " << closedAt;
    }

    // Giving up from there still ends the run.
    LookAtTheFirstZone();
    TapNode("PauseButton");
    RunSeconds(0.5);
    TapNode("ExitButton");
    RunSeconds(0.5);
    TapNode("ConfirmButton");
    EXPECT_TRUE(game.RunUntil(10, [] { return Gui().guiActiveState == UIState::FailLevel; }));
}

TEST_F(InfiniteWave, AChoiceOrALuckyDropLeavesTheFightHeldUntilBothItAndTheLookAtTheFirstZoneAreOver) {
    const HeldPopup popups[] = {
        // As if the pick had been earned in the moment before the look: the panel opens in real time.
        {"upgrade choice",
         [] {
             ++Gameplay().upgradesEarned;
             Gameplay().upgradeUi->OpenUpgradesUi();
         },
         [this] { TapNode("Upgrade_" + EnumName(Gameplay().upgradeUi->possibleUpgrades.front().skillType)); }},
        {"lucky drop", [] { Gui().OpenLuckyDrop(Gameplay().Spawn("TutorialFinger", Vec3(0))); },
         [] { Gui().node().FindInChildren<LuckyDropController>()->Close(); }},
    };
    // Real seconds into the look: one closes well within it, one just before its end, which the lucky drop outlives
    // while it leaves the screen, and one outlasts it.
    for (const HeldPopup& popup : popups) {
        for (const float closedAt : {1.2f, 2.5f, 3.5f}) {
            LookAtTheFirstZone();
            popup.open();
            ExpectHeldUntilItAndTheLookAreOver(popup, closedAt);
        }
    }
}

// A popup of the base, or a chest, that is open as the look begins, as when wood comes in while the player shops.
TEST_F(InfiniteWave, TheBasesPopupsAndAChestLeaveTheFightHeldUntilBothTheyAndTheLookAtTheFirstZoneAreOver) {
    const auto stepOn = [this](Vec3 place) {
        Hero().node().SetPosition(place);
        ASSERT_TRUE(game.RunUntil(3, [] { return Hero().interactor->IsAnyPopupActive(); }));
    };
    const auto tapScreen = [this](double seconds) {
        fingers.Tap({300, 600});
        RunSeconds(seconds);
    };
    const HeldPopup popups[] = {
        {"zone popup",
         [&] {
             Node& zone = Gameplay().world->AddChild("Zone", {0, 0, 20});
             zone.SetTag("InteractZone");
             zone.SetLayer(Layer::Zone);
             zone.Add<Collider>(ColliderShape::Box(Vec3(3)), Collider::Trigger);
             zone.Add<InteractZoneController>().zoneType = InteractZoneType::HireSoldier;
             stepOn(zone.Position());
         },
         [] { Hero().interactor->currentPopupInteract->closeButton->Click(); }},
        {"turret popup",
         [&] {
             constexpr Vec3 site{0, 0, 24};
             AddTurretSpot(*Gameplay().world, site, 0, 900, TurretType::Bullet);
             stepOn(site);
         },
         [] { Hero().interactor->currentTurretInteract->closeButton->Click(); }},
        // Taken as far as its last tap, which closes it.
        {"chest",
         [&] {
             Gui().OpenChest(ChestRewardQuality::Rare, false);
             GameplayManager::PauseGame(true);
             RunSeconds(1);
             tapScreen(1.1);
             tapScreen(1.1);
         },
         [&] { tapScreen(0); }},
    };
    for (const HeldPopup& popup : popups) {
        // Real seconds into the look: within it, and past its end.
        for (const float closedAt : {1.2f, 3.5f}) {
            LookAtTheFirstZone(popup.open);
            ExpectHeldUntilItAndTheLookAreOver(popup, closedAt);
        }
    }
}

// Escape is a phone's back button. A popup of the base stands in the world, behind the pause button on the screen,
// and Escape closes it before it pauses the fight.
TEST_F(InfiniteWave, EscapeClosesABasesPopupBeforeItPausesTheFight) {
    Begin({});
    constexpr Vec3 site{0, 0, 24};
    AddTurretSpot(*Gameplay().world, site, 0, 900, TurretType::Bullet);
    Hero().node().SetPosition(site);
    ASSERT_TRUE(game.RunUntil(3, [] { return Hero().interactor->IsAnyPopupActive(); }));
    ASSERT_TRUE(GameplayManager::isGamePaused());
    const auto pressBack = [this] {
        fingers.PressBack();
        RunSeconds(1);
    };

    pressBack();
    EXPECT_FALSE(Hero().interactor->IsAnyPopupActive());
    EXPECT_FALSE(FindInScene<OptionsController>());
    EXPECT_FALSE(GameplayManager::isGamePaused());
    pressBack();
    EXPECT_TRUE(FindInScene<OptionsController>());
    EXPECT_TRUE(GameplayManager::isGamePaused());
}

TEST_F(InfiniteWave, TheBotOutlastsTheFirstChapter) {
    if (!IsLongRun()) GTEST_SKIP() << "only in a long run";
    game.settings.config = LoadRemoteConfig(files::ProgramFolder() / "config/infinite.json");
    Launch();
    Engine::Current().On(Phase::Effects, [this] {
        if (Gameplay().IsInGame()) Watch();
    });
    ASSERT_TRUE(Bot(game, fingers).Play(900, Bot::Goal::Run));
    EXPECT_EQ(Gameplay().gameState, GameState::WinStage);
    EXPECT_EQ(seen, firstChapter);
}

}  // namespace
