#include <numeric>

#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/combat/HPBarController.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/combat/widgets/AmmoDisplayController.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/inventory/Gear.h"
#include "game/run/CameraManager.h"
#include "game/ui/hud/JoystickFader.h"
#include "support/RunTest.h"

namespace {

class Session : public RunTest {
protected:
    static UIState Screen() { return RootManager::uiManager->guiActiveState; }
    static bool IsStartButtonShown() { return RootManager::uiManager->startWaveButton->IsActiveSelf(); }
    static int Energy() { return RootManager::currencyManager->GetCurrency(CurrencyType::Energy); }
    static std::vector<ChapterStatus>& Statuses() { return PlayerPreferences::Instance().playerData.chapterStatuses; }

    void Die() {
        Gameplay().Lose(false, false);
        RunSeconds(4);
    }

    /// Closes the game and opens it on the same save: in the menu, with the chapter in play built behind it.
    void RelaunchIntoTheMenu() {
        game.Quit();
        Launch();
        ASSERT_TRUE(game.RunUntil(2, [] { return bool(Gameplay().player); }));
    }

    /// From the menu into the chapter built behind it.
    void StartTheChapter() {
        RootManager::uiManager->OnChapterStartButtonClick(true, true);
        RunSeconds(1);
        ASSERT_TRUE(Gameplay().IsInGame());
    }
};

TEST_F(Session, ARestartBetweenWavesResumesAtTheSameWaveWithTheSameHitPointsAndWallet) {
    LaunchIntoRun();
    Waves().StartWave();
    Hero().actor->GetHit(37);
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, 60);
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::Gold, 15);
    Waves().ForceEndWave();
    Gameplay().upgradesEarned = 0;
    ASSERT_TRUE(game.RunUntil(5, [] { return !Gameplay().isWaveActive; }));

    RestartIntoRun();
    EXPECT_EQ(std::tuple(Levels().currentLevel, Gameplay().playerLevel), std::tuple(2, 2));
    EXPECT_EQ(HeroBar().currentHp, 63);
    EXPECT_EQ(RootManager::currencyManager->GetCurrency(CurrencyType::ChapterResource), 60);
    EXPECT_EQ(Gameplay().collectedCoins, 15);
}

// A pick saves the run before the cleared wave's end has counted the wave. A game closed then must go on after the
// wave, not play it again for a second level-up; closed while the pick is still open, it plays the wave again.
TEST_F(Session, ARestartAfterAWavesPickResumesAfterTheWaveAndOneBeforeItReplaysIt) {
    struct Case {
        bool isPicked;
        int wave, playerLevel;
        std::size_t upgrades;
    };
    for (const Case& moment : {Case{false, 1, 1, 0}, Case{true, 2, 2, 1}}) {
        game.Quit();
        PutProgress({});
        LaunchIntoRun();
        Waves().StartWave();
        Waves().ForceEndWave();
        ASSERT_TRUE(game.RunUntil(5, [] { return Gameplay().upgradeUi->isActive; }));
        RunSeconds(1);
        if (moment.isPicked) Gameplay().upgradeUi->upgradeCarrier->FindInChildren<Button>()->Click();
        RunSeconds(0.75);
        ASSERT_TRUE(Gameplay().isWaveActive) << "the wave's end is still to come";

        RestartIntoRun();
        RunSeconds(2);
        EXPECT_EQ(std::tuple(Levels().currentLevel, Gameplay().playerLevel),
                  std::tuple(moment.wave, moment.playerLevel))
            << moment.isPicked;
        EXPECT_EQ(Gameplay().upgradeUi->collectedUpgrades.size(), moment.upgrades);
        EXPECT_FALSE(Gameplay().upgradeUi->isActive);
    }
}

// A resume restores what the snapshot saved, and the snapshot taken at once saves it again, the turret spot listed
// twice under its first level.
TEST_F(Session, ARestoredRunSnapshotsAsTheRecordThatItCameFrom) {
    LaunchIntoRun();
    const GameplayManager& run = Gameplay();
    const std::vector<int> ground{run.expandZones.at(0)->uid, run.expandZones.at(2)->uid};
    const auto hired = std::ranges::find(run.interactZones, InteractZoneType::HireSoldier,
                                         [](const auto& zone) { return zone->zoneType; });
    ASSERT_NE(hired, run.interactZones.end());
    const int hireUid = (*hired)->uid, spotUid = run.turretSpawners.at(1)->uid;
    using enum UpgradeType;
    const ChapterProgress record{.level = 3,
                                 .playerLevel = 4,
                                 .hp = 57,
                                 .armor = 12,
                                 .resource = 340,
                                 .baseLevel = 2,
                                 .availableRerollCount = 1,
                                 .collectedGold = 90,
                                 .collectedPremium = 2,
                                 .collectedWeaponEssence = 3,
                                 .upgrades = NewSharedList<UpgradeType>({FireRate, Dmg, MaxHp, FireRate}),
                                 .items = NewSharedList<ShopItemPtr>({ShopItem::Create(6, ItemType::Boots)}),
                                 .expandZones = NewSharedList(ground),
                                 .hireZones = NewSharedList<int>({hireUid}),
                                 .turretZones = NewSharedList<TurretProgress>({{spotUid, 2}, {spotUid, 3}})};
    game.Quit();
    PutProgress(record);
    LaunchIntoRun();

    const ChapterProgress snapshot = Gameplay().CalculateCurrentProgress();
    EXPECT_EQ(std::tuple(snapshot.chapter, snapshot.level, snapshot.playerLevel, snapshot.hp, snapshot.armor),
              std::tuple(1, 3, 4, 57, 12));
    EXPECT_EQ(std::tuple(snapshot.resource, snapshot.baseLevel, snapshot.availableRerollCount), std::tuple(340, 2, 1));
    EXPECT_EQ(std::tuple(snapshot.collectedGold, snapshot.collectedPremium, snapshot.collectedWeaponEssence),
              std::tuple(90, 2, 3));
    EXPECT_THAT(*snapshot.upgrades, testing::ElementsAre(FireRate, Dmg, MaxHp, FireRate));
    EXPECT_EQ(snapshot.items, SavedProgress().items) << "finds go on into the record's own list";
    ASSERT_EQ(snapshot.items->size(), 1);
    EXPECT_EQ(snapshot.items->front()->itemType, ItemType::Boots);
    EXPECT_EQ(*snapshot.expandZones, ground);
    EXPECT_THAT(*snapshot.hireZones, testing::ElementsAre(hireUid));
    ASSERT_EQ(snapshot.turretZones->size(), 1);
    EXPECT_EQ(std::tuple(snapshot.turretZones->front().turretUid, snapshot.turretZones->front().turretLevel),
              std::tuple(spotUid, 2));
}

TEST_F(Session, ASaveOutOfRangeIsClampedAndItsUnknownUpgradesSkipped) {
    const auto upgrades = NewSharedList<UpgradeType>({static_cast<UpgradeType>(77), UpgradeType::Dmg});
    PutProgress({.chapter = 99, .level = 500, .hp = 500, .upgrades = upgrades});
    LaunchIntoRun();
    EXPECT_EQ(std::tuple(Levels().currentChapter, Levels().currentLevel), std::tuple(15, 30));
    EXPECT_EQ(HeroBar().currentHp, HeroBar().maxHp);
    EXPECT_THAT(Gameplay().upgradeUi->collectedUpgrades, testing::ElementsAre(UpgradeType::Dmg));
}

// A save from before the maximum was kept, or a damaged one, may hold no hit points that a living soldier can have.
TEST_F(Session, AnOlderSavesHitPointsAreKeptWithinWhatALivingSoldierHas) {
    for (const auto& [saved, resumed] : {std::pair{0, 1.0f}, std::pair{-7, 1.0f}, std::pair{42, 42.0f}}) {
        game.Quit();
        PutProgress({.level = 3, .hp = saved});
        LaunchIntoRun();
        EXPECT_EQ(HeroBar().currentHp, resumed) << saved;
    }
}

TEST_F(Session, ADeathCostsTheRunsFindsUnlessThePlayerRevivesWhichIsOfferedOnceAWave) {
    PutProgress({.level = 3, .hp = 40, .collectedGold = 25});
    LaunchIntoRun();
    Waves().StartWave();
    Die();
    EXPECT_EQ(Screen(), UIState::Revive);
    EXPECT_EQ(std::tuple(SavedProgress().collectedGold, SavedProgress().hp), std::tuple(0, -1));

    Gameplay().Revive();
    EXPECT_EQ(std::tuple(SavedProgress().collectedGold, SavedProgress().hp), std::tuple(25, 100));
    Hero().actor->GetHit(10);
    EXPECT_EQ(HeroBar().currentHp, 100) << "shielded for three seconds";
    RunSeconds(3.1);
    EXPECT_FALSE(Hero().actor->shield);

    Die();
    EXPECT_EQ(Screen(), UIState::FailLevel);
    EXPECT_EQ(PlayerPreferences::Instance().GetNumberOfPlayerDeaths(), 1);
}

// A fallen soldier's run is decided: neither a win nor a second death, though it be a retry that offers no revive,
// changes it. The end of a pause ends the fall's slow motion too.
TEST_F(Session, AFallIsDecidedOnceAndTheEndOfAPauseEndsItsSlowMotion) {
    LaunchIntoRun();
    Waves().StartWave();
    Gameplay().Lose(false, false);
    Gameplay().Win();
    Gameplay().Lose(false, true);
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);

    RunSeconds(0.2);
    ASSERT_FLOAT_EQ(Time::Scale(), 0.15f) << "slow motion";
    GameplayManager::PauseGame(false);
    EXPECT_EQ(Time::Scale(), 1);

    RunSeconds(1.5);
    EXPECT_EQ(Screen(), UIState::Revive);
    EXPECT_FALSE(Gameplay().runResult) << "not won";
    EXPECT_EQ(PlayerPreferences::Instance().GetNumberOfPlayerDeaths(), 0) << "not given up";
}

TEST_F(Session, AReviveEndsAWaveThatWasFinishedMeanwhileAndBetweenWavesStartsNone) {
    LaunchIntoRun();
    Die();
    Gameplay().Revive();
    RunSeconds(2);
    EXPECT_TRUE(IsStartButtonShown());
    EXPECT_EQ(Waves().spawnCount, 0);

    Waves().StartWave();
    Die();
    while (Waves().killCount < Waves().reqSpawnCount) Waves().EnemyDead();
    EXPECT_TRUE(Waves().isWaveActive);
    Gameplay().Revive();
    EXPECT_FALSE(Waves().isWaveActive);
    EXPECT_EQ(Gameplay().upgradesEarned, 1);
}

TEST_F(Session, ADeathJustAfterAWaveHoldsItsEndAndItsChoiceBackUntilTheRevive) {
    LaunchIntoRun();
    Waves().StartWave();
    Waves().ForceEndWave();
    Hero().actor->GetHit(500);
    RunSeconds(6);
    EXPECT_EQ(SavedProgress().hp, ChapterProgress::fullHp);
    EXPECT_FALSE(IsStartButtonShown());
    EXPECT_FALSE(Gameplay().upgradeUi->isActive);

    // The choice that the wave's level-up owes still comes before the wave's end. Were it left to the next level-up, it
    // would come a wave late, and after the last but one wave never.
    Gameplay().Revive();
    ASSERT_TRUE(game.RunUntil(2, [] { return Gameplay().upgradeUi->isActive; }));
    // The revive saves the run, which goes on after the cleared wave and still owes the pick.
    EXPECT_EQ(std::tuple(SavedProgress().level, SavedProgress().upgradesOwed), std::tuple(2, 1));
    RunSeconds(1);
    Gameplay().upgradeUi->upgradeCarrier->FindInChildren<Button>()->Click();
    ASSERT_TRUE(game.RunUntil(10, [] { return IsStartButtonShown(); }));
    EXPECT_EQ(std::tuple(SavedProgress().level, SavedProgress().hp, SavedProgress().upgradesOwed),
              std::tuple(2, 100, 0));
}

// The revive saves the run as going on at the last wave, before the pick that the last but one owes is made. The last
// wave has no level-up of its own, so a restart must offer that pick before it, or it is lost.
TEST_F(Session, APickOwedAfterTheLastWaveButOneIsOfferedBeforeTheLastAfterARestart) {
    PutProgress({.level = LevelManager::tutorialWaveCount - 1});
    LaunchIntoRun();
    Waves().StartWave();
    Waves().ForceEndWave();
    Hero().actor->GetHit(500);
    RunSeconds(6);
    Gameplay().Revive();
    ASSERT_EQ(std::tuple(SavedProgress().level, SavedProgress().upgradesOwed),
              std::tuple(LevelManager::tutorialWaveCount, 1));

    RestartIntoRun();
    EXPECT_EQ(Levels().currentLevel, LevelManager::tutorialWaveCount);
    EXPECT_TRUE(game.RunUntil(3, [] { return Gameplay().upgradeUi->isActive; }));
}

TEST_F(Session, TheShieldUpgradeIsBackAfterARevive) {
    PutProgress({.upgrades = NewSharedList<UpgradeType>({UpgradeType::Shield})});
    LaunchIntoRun();
    Die();
    Gameplay().Revive();
    RunSeconds(4);
    EXPECT_FALSE(Hero().actor->shield->isManualHandled);
}

TEST_F(Session, AShieldUpgradedBeforeItsFirstFrameKeepsItsUpgrades) {
    LaunchIntoRun();
    CharActor& hero = *Hero().actor;
    if (hero.shield) DestroyNow(hero.shield->node());
    for (int i = 0; i < 3; ++i) hero.GainImmunityShield(false);
    const ImmunityShieldController& shield = *hero.shield;
    // Three seconds for the shield and three for each upgrade, with ten off between the periods.
    ASSERT_TRUE(game.RunUntil(1, [&] { return shield.isShieldActive; }));
    ASSERT_TRUE(game.RunUntil(12, [&] { return !shield.isShieldActive; }));
    ASSERT_TRUE(game.RunUntil(11, [&] { return shield.isShieldActive; }));
    RunSeconds(8.5);
    EXPECT_TRUE(shield.isShieldActive);
    RunSeconds(1);
    EXPECT_FALSE(shield.isShieldActive);
}

TEST_F(Session, TheSkillAtTheStartComesOnlyToANewRun) {
    Put(PlayerPreferences::IS_FIRST_GAME, 1);
    Launch();
    for (bool isSpecial : {false, true}) {
        for (int i = 0; i < TalentManager::GetTalentCount(isSpecial); ++i) {
            if (TalentManager::GetTalent(i, isSpecial).talentType == PlayerTalentType::SkillAtStart) {
                RootManager::talentManager->UnlockTalent(i, isSpecial);
            }
        }
    }
    PlayerPreferences::Instance().SavePlayerData();
    const auto isChoiceOffered = [this] {
        RunSeconds(1);
        RootManager::uiManager->OnChapterStartButtonClick(true, true);
        const bool isOffered = game.RunUntil(3, GameplayManager::isGamePaused);
        RunSeconds(0.6);
        return isOffered;
    };
    ASSERT_TRUE(isChoiceOffered());
    UpgradeUIController& choice = *Gameplay().upgradeUi;
    choice.UpgradeClicked(choice.SettingOf(UpgradeType::Armor));
    RunSeconds(1);

    // Armor is kept as armor hit points rather than among the saved upgrades, and so is healing by the hit points.
    Restart();
    EXPECT_FALSE(isChoiceOffered());
    EXPECT_EQ(SavedProgress().armor, 50);
    game.Quit();
    PutProgress({.level = 3, .playerLevel = 3, .hp = 40});
    Launch();
    EXPECT_FALSE(isChoiceOffered()) << "a run whose levels all went to healing";
}

// The close-ups at a run's end show the soldier himself, without the bar and the rounds that float over him in a
// fight, nor the joystick that steered him; a revive brings all three back.
TEST_F(Session, TheCloseUpsAtARunsEndLeaveOutTheSoldiersBarAmmunitionAndJoystick) {
    const auto widgetsShown = [] {
        std::tuple shown{false, false, Gui().joyStickUi->Get<JoystickFader>().picture->Alpha() > 0};
        for (const UiSurvey::SeenLabel& label : UiSurvey::Take().labels) {
            if (label.node.Get() == &HeroBar().hpText->node()) std::get<0>(shown) = true;
            if (label.node.Get() == &Hero().ammoDisplay->ammo->node()) std::get<1>(shown) = true;
        }
        return shown;
    };
    constexpr std::tuple all{true, true, true};
    constexpr std::tuple none{false, false, false};
    LaunchIntoRun();
    Waves().StartWave();
    RunSeconds(1);
    ASSERT_EQ(widgetsShown(), all) << "in the fight";
    Gameplay().Lose(false, false);
    RunSeconds(0.5);
    EXPECT_EQ(widgetsShown(), none) << "fallen";
    RunSeconds(2);
    Gameplay().Revive();
    RunSeconds(0.5);
    EXPECT_EQ(widgetsShown(), all) << "revived";

    Gameplay().Win();
    RunSeconds(0.5);
    EXPECT_EQ(widgetsShown(), none) << "won";
}

TEST_F(Session, WinsRaiseTheDifficultyAndUnlockTheNextChapter) {
    LaunchIntoRun();
    Levels().OnChapterSuccess();
    EXPECT_EQ(std::tuple(Statuses().size(), Statuses()[0].difficulty), std::tuple(2u, 2));
    EXPECT_EQ(SavedProgress().chapter, 2);

    Statuses() = {{.isCompleted = true}, {.difficulty = 4}, {.difficulty = 3}};
    Levels().SwitchChapterTo(3);
    EXPECT_FLOAT_EQ(Levels().currentChapterHardness(), 4.3f * 1.6f);
    Levels().SwitchChapterTo(2);
    Levels().OnChapterSuccess();
    EXPECT_TRUE(Statuses()[1].isCompleted);
    EXPECT_EQ(std::tuple(Statuses().size(), Levels().currentChapter), std::tuple(3u, 3));
    EXPECT_EQ(Levels().GetEventLevelOfCurrentLevel(), LevelManager::tutorialWaveCount + LevelManager::waveCount() + 1);

    // The last chapter won unlocks a status beyond it, but play stays in the last chapter.
    Statuses().resize(LevelManager::numChapters);
    Levels().SwitchChapterTo(LevelManager::numChapters);
    Levels().OnChapterSuccess();
    EXPECT_EQ(Statuses().size(), LevelManager::numChapters + 1u);
    EXPECT_EQ(std::tuple(Levels().currentChapter, Levels().currentDifficulty, SavedProgress().chapter),
              std::tuple(LevelManager::numChapters, 2, LevelManager::numChapters));
}

// A remote strength table replaces as many of the chapters' strengths as it holds, and no more.
TEST_F(Session, ARemoteStrengthTableReplacesOnlyTheChaptersItHolds) {
    const std::pair<std::size_t, std::vector<float>> cases[] = {
        {10, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 35, 40, 45, 50, 60}},
        {20, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}},
    };
    for (const auto& [length, strengths] : cases) {
        game.Quit();
        std::vector<float> remote(length);
        std::iota(remote.begin(), remote.end(), 100.0f);
        Configure(nlohmann::json{{"BalanceConfig", {{"ChapterStrMultiplier", remote}}}}.dump());
        Launch();
        EXPECT_EQ(Levels().chapterStrMultiplier, strengths) << length << " values";
    }
}

TEST_F(Session, LeavingARunLeavesNothingOfItBehind) {
    LaunchIntoRun();
    const auto playAndLeave = [this] {
        Waves().StartWave();
        RunSeconds(12);
        Gameplay().collectedWeaponEssence = 3;
        Levels().OnChapterEnd(false);
        EXPECT_EQ(Gameplay().collectedWeaponEssence, 0);
        RunSeconds(6);
        const int nodes = Engine::Current().NodeCount();
        RootManager::uiManager->OnChapterStartButtonClick(true, true);
        RunSeconds(1);
        return nodes;
    };
    const int afterFirstRun = playAndLeave();
    EXPECT_LE(playAndLeave(), afterFirstRun);
}

TEST_F(Session, EnergyComesBackInWholeGiftsUpToItsCap) {
    Put(PlayerPreferences::IS_FIRST_GAME, 1);
    Launch();
    const int interval = RootManager::contentManager->ENERGY_GIFT_TIME();
    const std::tuple<int, double, int> cases[] = {
        // Energy, intervals away, energy afterwards. A gift restarts the interval, even one that the cap or a balance
        // above it turns away: the part of an interval left over is not kept. The last shows that a date put back does
        // not stop the gifts.
        {3, 0.5, 3}, {3, 2, 13},   {13, 0.6, 13}, {18, 3, 25}, {30, 1, 30},
        {0, 0.9, 0}, {0, 1e7, 25}, {0, -1e7, 0},  {0, 1, 5},
    };
    for (const auto& [before, intervals, after] : cases) {
        PlayerPreferences::Instance().playerData.currencyEnergy = before;
        game.clock.ShiftUtc(intervals * interval);
        RunSeconds(1.1);
        EXPECT_EQ(Energy(), after) << before << " and " << intervals;
    }
}

// The note of the next gift counts down between waves and stands still in one; the time of a wave and of a closed
// game is not lost, as the gifts are counted from the saved time of the last.
TEST_F(Session, EnergyGiftsCountTheTimeOfAWaveAndOfAClosedGame) {
    Put(PlayerPreferences::IS_FIRST_GAME, 1);
    LaunchIntoRun();
    const std::string& note = Gameplay().nextEnergyGiftTimeText;
    const int interval = RootManager::contentManager->ENERGY_GIFT_TIME();
    ASSERT_EQ(interval, 300) << "five minutes without bonus packages";
    PlayerPreferences& saves = PlayerPreferences::Instance();
    saves.playerData.currencyEnergy = 3;
    saves.SavePlayerData();
    saves.SetLastEnergyTimerStartTime();

    game.clock.ShiftUtc(23);
    EXPECT_TRUE(game.RunUntil(3, [&] { return note == "+5 energy in 04:35"; })) << note;
    EXPECT_EQ(Energy(), 3);

    Waves().StartWave();
    RunSeconds(1.1);
    const std::string inWave = note;
    game.clock.ShiftUtc(2 * interval);
    RunSeconds(2.2);
    EXPECT_EQ(std::tuple(note, Energy()), std::tuple(inWave, 3)) << "in a wave";

    // Closed in the wave, and opened again an interval later: three whole intervals have passed since the last gift.
    Restart(interval);
    RunSeconds(1.1);
    EXPECT_EQ(Energy(), 18);
}

// The player of a run is made behind the menu, and what the menu puts on and buys before the start counts in the
// maximum that the Max HP upgrades grow from; a resumed run is made with all of it at once, and must come to the same.
TEST_F(Session, MaxHpUpgradesGrowFromTheMaximumThatTheMenuLeavesAtTheStart) {
    std::vector<int> maxHpTalents;
    for (int i = 0; i < TalentManager::GetTalentCount(false); ++i) {
        if (TalentManager::GetTalent(i, false).statType == StatType::MaxHp) maxHpTalents.push_back(i);
    }
    PlayerData data;
    data.chapterStatuses.resize(1);
    const auto helmet = std::make_shared<ShopItem>(ShopItem{.uuid = "h", .uid = 350, .itemType = ItemType::Helmet});
    const auto vest = std::make_shared<ShopItem>(ShopItem{.uuid = "v", .uid = 200, .itemType = ItemType::Vest});
    data.items = {helmet, vest};
    data.equippedItems = {helmet};
    for (int i : std::span(maxHpTalents).first(maxHpTalents.size() - 1))
        data.unlockedTalents.push_back(TalentManager::GetTalent(i, false));
    Put(PlayerPreferences::IS_FIRST_GAME, 1);
    Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(data));
    Launch();
    ASSERT_TRUE(game.RunUntil(2, [] { return bool(Gameplay().player); }));

    gear::Equip(vest);
    RootManager::talentManager->UnlockTalent(maxHpTalents.back(), false);
    PlayerPreferences::Instance().SavePlayerData();

    const ContentManager& content = *RootManager::contentManager;
    float talents = 0;
    for (int i : maxHpTalents) talents += TalentManager::GetTalent(i, false).value;
    const auto armor = static_cast<float>(content.GetHpAmountOf(*helmet) + content.GetHpAmountOf(*vest));
    const float atStart = (CharActor::INITIAL_PLAYER_HP + armor) * (1 + talents);

    StartTheChapter();
    EXPECT_NEAR(HeroBar().maxHp, atStart, 0.01f) << "at the start";
    Gameplay().upgradeUi->UpgradeLevelUp(UpgradeType::MaxHp);
    EXPECT_NEAR(HeroBar().maxHp, 1.25f * atStart, 0.01f) << "with the upgrade";
    EXPECT_NEAR(HeroBar().currentHp, 1.25f * atStart, 0.01f) << "with the upgrade";

    Levels().UpdateCurrentProgress();
    RestartIntoRun();
    EXPECT_NEAR(HeroBar().maxHp, 1.25f * atStart, 0.01f) << "resumed";
}

// Armour put on or taken off in the menu, with a run still to go on behind it, moves the hit points by its own, as it
// does in play. A close and resume in between must leave them there: it neither heals the soldier nor takes from him,
// and what taking armour off could not take without killing is still owed.
TEST_F(Session, ArmourChangedInTheMenuKeepsTheHitPointsThroughACloseAndResume) {
    const auto vest = std::make_shared<ShopItem>(ShopItem{.uuid = "v", .uid = 200, .itemType = ItemType::Vest});
    Launch();
    const auto vestHp = static_cast<float>(RootManager::contentManager->GetHpAmountOf(*vest));
    struct Case {
        bool isWornAtTheSave;
        float missingAtTheSave;
    };
    for (const Case& moment : {Case{true, 30}, Case{false, 30}, Case{true, vestHp + 95}}) {
        SCOPED_TRACE(testing::Message() << moment.isWornAtTheSave << " " << moment.missingAtTheSave);
        game.Quit();
        PlayerData data;
        data.chapterStatuses.resize(1);
        data.items = {vest};
        if (moment.isWornAtTheSave) data.equippedItems = {vest};
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(data));
        PutProgress({});
        LaunchIntoRun();
        Waves().StartWave();
        Hero().actor->GetHit(moment.missingAtTheSave);
        Waves().ForceEndWave();
        Gameplay().upgradesEarned = 0;
        ASSERT_TRUE(game.RunUntil(5, [] { return !Gameplay().isWaveActive; }));
        const float atTheSave = HeroBar().currentHp;

        const auto swapTheVest = [&] {
            if (Hero().equipment->GetEquippedItemFor(ItemType::Vest)) {
                gear::UnEquip(*vest);
            } else {
                gear::Equip(vest);
            }
        };
        RelaunchIntoTheMenu();
        swapTheVest();
        const float changed = std::max(1.0f, atTheSave + (moment.isWornAtTheSave ? -vestHp : vestHp));
        EXPECT_EQ(HeroBar().currentHp, changed) << "in the menu";
        RelaunchIntoTheMenu();
        EXPECT_EQ(HeroBar().currentHp, changed) << "resumed";
        swapTheVest();
        EXPECT_EQ(HeroBar().currentHp, atTheSave) << "the armour as it was at the save";

        StartTheChapter();
        EXPECT_EQ(HeroBar().currentHp, atTheSave) << "in play";
    }
}

// Armour taken off in the menu, below what the soldier had left, leaves him 1 hit point and owes the rest. Healed in
// play after that and saved, he must come back from a close and resume with what he had, the rest still owed.
TEST_F(Session, HitPointsHealedWhileTheyAreOwedComeBackAsTheyWereSaved) {
    const auto vest = std::make_shared<ShopItem>(ShopItem{.uuid = "v", .uid = 200, .itemType = ItemType::Vest});
    PlayerData data;
    data.chapterStatuses.resize(1);
    data.items = data.equippedItems = {vest};
    Put(PlayerPreferences::IS_FIRST_GAME, 1);
    Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(data));
    constexpr float leftAtTheFirstSave = 10;
    constexpr float healed = 40;
    const auto playAWave = [this](const auto& inIt) {
        Waves().StartWave();
        inIt();
        Waves().ForceEndWave();
        Gameplay().upgradesEarned = 0;
        ASSERT_TRUE(game.RunUntil(5, [] { return !Gameplay().isWaveActive; }));
    };
    LaunchIntoRun();
    const auto vestHp = static_cast<float>(RootManager::contentManager->GetHpAmountOf(*vest));
    ASSERT_GT(vestHp, leftAtTheFirstSave);
    playAWave([] { Hero().actor->GetHit(HeroBar().currentHp - leftAtTheFirstSave); });

    RelaunchIntoTheMenu();
    gear::UnEquip(*vest);
    ASSERT_EQ(HeroBar().currentHp, 1);
    StartTheChapter();
    playAWave([] { HeroBar().Heal(healed); });
    ASSERT_EQ(HeroBar().currentHp, 1 + healed);

    RelaunchIntoTheMenu();
    EXPECT_EQ(HeroBar().currentHp, 1 + healed) << "resumed";
    gear::Equip(vest);
    EXPECT_EQ(HeroBar().currentHp, leftAtTheFirstSave + healed) << "the armour as it was at the first save";
}

TEST_F(Session, TheCameraBacksAwayForANarrowScreenAndALongerRange) {
    game.settings.screenSize = {540, 1170};
    LaunchIntoRun();
    CameraManager& cameras = *RootManager::cameraManager;
    const Vec3 fitted = cameras.CameraObj(CameraState::Default).initialPos * (0.5f * 1170 / 540);
    EXPECT_THAT(cameras.defaultCamera->followOffset, IsNear(fitted, 0.01f));
    cameras.SetWeaponRange(10);
    RunSeconds(0.4);
    EXPECT_THAT(cameras.defaultCamera->followOffset, IsNear(fitted * (10.0f / 9), 0.01f));
}

}  // namespace
