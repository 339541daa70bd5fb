#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/FeatureDisplay.h"
#include "game/menus/FeatureManager.h"
#include "game/menus/HeaderController.h"
#include "game/menus/inventory/InventorySlot.h"
#include "game/shop/board/BonusCoinsPopUp.h"
#include "game/shop/chest/ChestPanelController.h"
#include "game/shop/chest/UnopenedChests.h"
#include "game/ui/results/LevelCompleteController.h"
#include "game/ui/results/ReviveController.h"
#include "support/RunTest.h"

namespace {

class ResultScreens : public RunTest {
protected:
    template <class Screen>
    static Screen* Open() {
        return Gui().node().FindInChildren<Screen>();
    }
    template <class Screen>
    Screen& Await() {
        if (!game.RunUntil(10, Open<Screen>)) throw std::runtime_error("The screen did not open");
        return *Open<Screen>();
    }
    /// Returns when it has shown everything.
    LevelCompleteController& AwaitResult() {
        auto& screen = Await<LevelCompleteController>();
        RunSeconds(7);
        return screen;
    }

    /// The titles of what the menu announces, each taken away once read, until it announces no more.
    std::vector<std::string> SeeNews() {
        std::vector<std::string> news;
        const auto isShown = [] { return RootManager::featureManager->AnimationInProgress(); };
        for (game.RunUntil(1, isShown); isShown();) {
            RunSeconds(1.1);
            news.push_back(FindInScene<FeatureDisplay>()->title->Text());
            Tap("AnnouncementCover");
            RunSeconds(0.6);
        }
        return news;
    }

    /// Takes each chest panel that comes up through its taps; how many there were.
    int OpenOfferedChests() {
        constexpr int atMost = 3;
        int opened = 0;
        for (; opened < atMost && game.RunUntil(1, Open<ChestPanelController>); ++opened) {
            for (const double wait : {1.0, 1.1, 1.1, 0.7}) {
                RunSeconds(wait);
                Fingers(game).Tap({300, 600});
            }
            RunSeconds(0.5);
        }
        return opened;
    }

    Json SavedPlayer() { return Json::parse(Saved<std::string>("player_progress")); }

    static void Die() { Hero().actor->GetHit(1e6f); }
    static int Gold() { return RootManager::currencyManager->GetCurrency(CurrencyType::Gold); }
    void Tap(std::string_view node) { Fingers(game).Tap(TapPointOfNode(node)); }
};

TEST_F(ResultScreens, ReviveWaitsForItsRevealAndHappensOnce) {
    LaunchIntoRun();
    Die();
    auto& offer = Await<ReviveController>();
    RunSeconds(1);
    offer.ReviveButtonOnClick();
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);
    EXPECT_FALSE(Gui().mainCanvas->IsEnabled());

    RunSeconds(2);
    offer.ReviveButtonOnClick();
    EXPECT_EQ(HeroBar().currentHp, 100);
    HeroBar().currentHp = 60;
    offer.ReviveButtonOnClick();
    offer.CloseButtonOnClick();
    RunSeconds(15);
    EXPECT_EQ(HeroBar().currentHp, 60);
    EXPECT_TRUE(Gameplay().IsInGame());
    EXPECT_TRUE(Gui().mainCanvas->IsEnabled());
    EXPECT_FALSE(Open<LevelCompleteController>());

    Die();
    EXPECT_FALSE(game.RunUntil(5, Open<ReviveController>));
    EXPECT_TRUE(Open<LevelCompleteController>());
}

TEST_F(ResultScreens, ThePauseButtonCannotFreezeThem) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    LaunchIntoRun();
    Gameplay().Win();
    RunSeconds(2.1);
    Tap("PauseButton");
    AwaitResult();
    EXPECT_TRUE(TapPointOfButton("ContinueButton"));
}

// Escape is a phone's back button, and these answers decide: it neither gives the run up nor skips the result's reward.
TEST_F(ResultScreens, EscapeAnswersNeitherTheReviveNorTheResult) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    LaunchIntoRun();
    Die();
    Await<ReviveController>();
    ASSERT_TRUE(game.RunUntil(6, [] { return TapPointOfButton("GiveUpButton").has_value(); }));
    Fingers(game).PressBack();
    RunSeconds(1);
    EXPECT_TRUE(Open<ReviveController>());
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);
    EXPECT_FALSE(GameplayManager::isGamePaused());

    Open<ReviveController>()->ReviveButtonOnClick();
    RunSeconds(3);
    Gameplay().Win();
    AwaitResult();
    Fingers(game).PressBack();
    RunSeconds(1);
    EXPECT_TRUE(TapPointOfButton("ContinueButton"));
    EXPECT_FALSE(GameplayManager::isGamePaused());
}

TEST_F(ResultScreens, AnUnansweredReviveCountsDownToALoss) {
    LaunchIntoRun();
    Die();
    auto& offer = Await<ReviveController>();
    ASSERT_TRUE(game.RunUntil(4, [] { return IsTextVisible("Revive"); }));
    RunSeconds(3.5);
    EXPECT_EQ(offer.countdownText->Text(), "7");
    RunSeconds(7.5);
    EXPECT_EQ(offer.countdownText->Text(), "0");
    RunSeconds(0.5);
    EXPECT_FALSE(Open<ReviveController>());

    EXPECT_FALSE(AwaitResult().chestReward);
    EXPECT_TRUE(IsTextVisible("Game Over"));
    EXPECT_FALSE(IsTextVisible("Coins"));
    EXPECT_EQ(Reports("gameFinished").size(), 1u);
}

// The offer to give up needs no wait: as soon as it shows, while the video is still refused, it ends the run. Above the
// first difficulty a lost run is not reported.
TEST_F(ResultScreens, NoThanksEndsTheRunAsSoonAsItShows) {
    LaunchIntoRun();
    Levels().currentDifficulty = 2;
    Die();
    Await<ReviveController>();
    ASSERT_TRUE(game.RunUntil(3, [] { return TapPointOfButton("GiveUpButton").has_value(); }));
    Tap("ReviveButton");
    ASSERT_TRUE(Open<ReviveController>());
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);

    Tap("GiveUpButton");
    EXPECT_FALSE(Open<ReviveController>());
    EXPECT_EQ(Gui().guiActiveState, UIState::FailLevel);
    EXPECT_TRUE(Gui().mainCanvas->IsEnabled());
    AwaitResult();
    EXPECT_TRUE(IsTextVisible("Game Over"));
    EXPECT_TRUE(Reports("gameFinished").empty());
}

TEST_F(ResultScreens, AWinsChestFollowsTheDifficultyThatWasPlayed) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    const std::tuple<int, int, std::optional<ChestRewardQuality>> cases[] = {
        {1, 1, std::nullopt},
        {1, 2, ChestRewardQuality::Rare},
        {1, 3, ChestRewardQuality::Epic},
        {2, 4, ChestRewardQuality::Epic},
        {3, 4, ChestRewardQuality::Legendary},
    };
    for (const auto& [chapter, difficulty, chest] : cases) {
        const std::string when = fmt::format("chapter {}, difficulty {}", chapter, difficulty);
        game.Quit();
        PlayerData player;
        player.chapterStatuses.resize(chapter);
        player.chapterStatuses.back().difficulty = difficulty;
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(player));
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        PutProgress({.chapter = chapter});
        LaunchIntoRun();
        Gameplay().Win();
        EXPECT_EQ(AwaitResult().chestReward, chest) << when;
        // The chapter that was won, which the win has left by now.
        EXPECT_TRUE(IsTextVisible(fmt::format("Chapter {}", chapter))) << when;
        EXPECT_EQ(Levels().currentChapter, chapter + 1) << when;
    }
}

TEST_F(ResultScreens, LootIsShownRarestFirstAndTheRestIsCounted) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    LaunchIntoRun();
    for (int i = 0; i < 12; ++i) {
        const ItemQuality quality = i == 11 ? ItemQuality::Legendary : ItemQuality::Common;
        Gameplay().collectedItems->push_back(ShopItem::Create(200, ItemType::Vest, quality, 0));
    }
    Gameplay().collectedPremiumCoins = 3;
    Gameplay().Win();
    const Node& grid = *AwaitResult().lootGrid;

    const auto slots = grid.FindAllInChildren<InventorySlot>();
    ASSERT_EQ(slots.size(), 7u);
    EXPECT_EQ(slots.front()->containingItem->quality, ItemQuality::Legendary);
    EXPECT_EQ(slots.front()->node().SiblingIndex(), 2) << "after the coins and the diamonds";
    EXPECT_EQ(grid.Children().back()->FindInChildren<Label>()->Text(), "+5\n More");
}

// Both currencies keep their tiles, which leaves room for six items: six of them are all shown, with nothing counted.
TEST_F(ResultScreens, LootThatFitsIsShownWholeAfterTheCoinsAndDiamonds) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    LaunchIntoRun();
    for (int i = 0; i < 6; ++i) {
        Gameplay().collectedItems->push_back(ShopItem::Create(200, ItemType::Vest, ItemQuality::Common, 0));
    }
    Gameplay().collectedCoins = 9;
    Gameplay().collectedPremiumCoins = 3;
    Gameplay().collectedWeaponEssence = 4;
    Gameplay().Win();
    const LevelCompleteController& screen = AwaitResult();

    EXPECT_EQ(screen.lootGrid->FindAllInChildren<InventorySlot>().size(), 6u);
    EXPECT_EQ(screen.lootGrid->ChildCount(), 9) << "coins, diamonds, essence and the six items";
    EXPECT_FALSE(screen.lootPlusMoreContainer && screen.lootPlusMoreContainer->IsActive());
    EXPECT_EQ(screen.lootMoneyContainer->SiblingIndex(), 0);
    EXPECT_EQ(screen.lootPremiumCurrencyContainer->SiblingIndex(), 1);
    EXPECT_FALSE(IsTextVisible("More"));
}

TEST_F(ResultScreens, AWinOffersCoinsAndLeadsToTheNextChapterOnce) {
    Configure(R"({"GameplayConfig": {"isExtraCoinsAtChapterSuccessActive": true, "isPlinkoActive": false}})");
    LaunchIntoRun();
    Gameplay().Win();
    Await<LevelCompleteController>().ContinueButtonOnClick();
    auto& screen = AwaitResult();
    EXPECT_TRUE(IsTextVisible("Chapter Completed"));
    EXPECT_TRUE(IsTextVisible("Max"));

    // One and a half for each of 10 + 13 + ... + 37 enemies.
    const int before = Gold();
    Tap("CoinsVideoButton");
    EXPECT_EQ(Gold() - before, 352);
    EXPECT_FALSE(screen.buttonRewarded->node().IsActive());

    screen.ContinueButtonOnClick();
    screen.ContinueButtonOnClick();
    RunSeconds(1);
    EXPECT_FALSE(Open<LevelCompleteController>());
    EXPECT_EQ(Gameplay().gameState, GameState::MainMenu);
    EXPECT_EQ(SavedProgress().chapter, 2);
}

TEST_F(ResultScreens, AWinsTalentExperienceIsCountedInTheMenuButALossesIsNot) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false, "isReviveActive": false}})");
    LaunchIntoRun();
    const auto talentXp = [] { return PlayerPreferences::Instance().playerData.talentXp; };
    const auto endWith = [this](const std::function<void()>& end) {
        RootManager::talentManager->collectedXp += 600;
        end();
        AwaitResult().ContinueButtonOnClick();
        RunSeconds(1);
    };
    endWith(Die);
    EXPECT_EQ(talentXp(), 0);

    RootManager::uiManager->OnChapterStartButtonClick(true, true);
    RunSeconds(1);
    endWith([] { Gameplay().Win(); });
    // Only the second run's, doubled without bonuses: short of the 2000 that the second level takes.
    EXPECT_EQ(talentXp(), 1200);
}

TEST_F(ResultScreens, TheInfiniteWavesTalentExperienceIsSavedWithEitherResultAndCountedOnce) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true},
                  "GameplayConfig": {"isPlinkoActive": false, "isReviveActive": false}})");
    const auto savedXp = [this] { return Json::parse(Saved<std::string>("player_progress"))["talentXp"].get<int>(); };
    const std::pair<std::string_view, std::function<void()>> ends[] = {{"win", [] { Gameplay().Win(); }},
                                                                       {"loss", Die}};
    for (const auto& [name, end] : ends) {
        LaunchIntoRun();
        const int before = PlayerPreferences::Instance().playerData.talentXp;
        RootManager::talentManager->collectedXp += 300;
        end();
        LevelCompleteController& screen = AwaitResult();
        // Doubled without bonuses.
        EXPECT_EQ(savedXp() - before, 600) << name << ", on the result screen";
        screen.ContinueButtonOnClick();
        RunSeconds(1);
        EXPECT_EQ(savedXp() - before, 600) << name << ", in the menu";
        game.Quit();
    }
}

TEST_F(ResultScreens, AWinsTalentExperienceIsSavedWithTheWinAndItsLevelUpWaitsForTheMenu) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    LaunchIntoRun();
    const auto saved = [] {
        const PlayerData& player = PlayerPreferences::Instance().playerData;
        return std::pair(player.talentLevel, player.talentXp);
    };
    const auto win = [this](int collectedXp) -> LevelCompleteController& {
        RootManager::talentManager->collectedXp = collectedXp;
        Gameplay().Win();
        return AwaitResult();
    };
    // Doubled without bonuses, 2200 is the 2000 that the first level takes and 200 towards the next.
    LevelCompleteController& screen = win(1100);
    EXPECT_EQ(saved(), std::pair(2, 200));
    EXPECT_FALSE(FindInScene<FeatureDisplay>());
    screen.ContinueButtonOnClick();
    const std::vector<std::string> news = SeeNews();
    // What the level opens follows it.
    EXPECT_THAT(news, testing::IsSupersetOf({"Level Up!", "Talents"}));
    EXPECT_LT(std::ranges::find(news, "Level Up!"), std::ranges::find(news, "Talents"));
    EXPECT_EQ(saved(), std::pair(2, 200));

    // The game is closed on the next win's screen.
    RootManager::uiManager->OnChapterStartButtonClick(true, true);
    RunSeconds(1);
    win(600);
    Restart();
    EXPECT_EQ(saved(), std::pair(2, 1400));
}

// A level-up that a result holds back changes the header's level when it comes, with its card, whether the menu
// follows the result screen or the next launch of a game closed there; its card is shown once.
TEST_F(ResultScreens, ALevelUpHeldByAResultChangesTheHeadersLevelWithItsCardAndIsToldOnce) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    const auto level = [] { return PlayerPreferences::Instance().playerData.talentLevel; };
    const auto header = [] { return std::pair(Gui().header->level->Text(), Gui().header->exp->Text()); };
    const std::pair<std::string_view, std::function<void(LevelCompleteController&)>> ways[] = {
        {"continued", [](LevelCompleteController& screen) { screen.ContinueButtonOnClick(); }},
        {"closed", [this](LevelCompleteController&) { Restart(); }},
    };
    LaunchIntoRun();
    for (const auto& [way, leave] : ways) {
        const int before = level();
        // Doubled without bonuses: just enough for the next level.
        const PlayerData& player = PlayerPreferences::Instance().playerData;
        RootManager::talentManager->collectedXp = (RootManager::talentManager->reqXp - player.talentXp + 1) / 2;
        Gameplay().Win();
        leave(AwaitResult());
        ASSERT_EQ(level(), before + 1) << way;

        // The level-up follows the menu by 0.4 s, and until then the header keeps the level that it had, full.
        const std::string required = GUIManager::NumberToShortText(TalentManager::CalculateXpAmountFor(before));
        constexpr int framesBefore = 18;
        for (int frame = 0; frame < framesBefore; ++frame) {
            RunFrames(1);
            EXPECT_EQ(header(), std::pair(std::to_string(before), required + " / " + required))
                << way << ", frame " << frame;
        }
        EXPECT_EQ(std::ranges::count(SeeNews(), "Level Up!"), 1) << way;
        EXPECT_EQ(header().first, std::to_string(before + 1)) << way << ", after the card";

        Restart();
        EXPECT_EQ(std::ranges::count(SeeNews(), "Level Up!"), 0) << way << ", on the launch after";
        RootManager::uiManager->OnChapterStartButtonClick(true, true);
        RunSeconds(1);
    }
}

// The card of a level-up that a result holds back would cover the chest that the result grants as it opens: it waits
// until the chest has paid and gone, whether the menu follows the result screen or the next launch of a game closed
// there. A boss level, whose win opens nothing else to announce over the chest.
TEST_F(ResultScreens, ALevelUpHeldByAResultWaitsForItsChest) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    Put(PlayerPreferences::IS_FIRST_GAME, 1);
    // With the inventory unlocked, which the chest's armour would otherwise announce at the next launch.
    Put("FeatureProgress", std::string(R"({"navigationTabs":[{},{},{},{"unlocked":true}]})"));
    const std::pair<std::string_view, std::function<void(LevelCompleteController&)>> ways[] = {
        {"continued", [](LevelCompleteController& screen) { screen.ContinueButtonOnClick(); }},
        {"closed", [this](LevelCompleteController&) { Restart(); }},
    };
    Launch();
    for (const auto& [way, leave] : ways) {
        Levels().StartBossLevel(1);
        ASSERT_TRUE(game.RunUntil(10, [] { return Gameplay().IsInGame(); })) << way;
        // Doubled without bonuses: just enough for the next level.
        const PlayerData& player = PlayerPreferences::Instance().playerData;
        RootManager::talentManager->collectedXp = (RootManager::talentManager->reqXp - player.talentXp + 1) / 2;
        Gameplay().Win();
        leave(AwaitResult());
        ASSERT_TRUE(game.RunUntil(1, Open<ChestPanelController>)) << way;
        EXPECT_FALSE(game.RunUntil(2, [] { return FindInScene<FeatureDisplay>() != nullptr; })) << way;
        EXPECT_EQ(OpenOfferedChests(), 1) << way;
        EXPECT_THAT(SeeNews(), testing::Contains("Level Up!")) << way;
    }
}

// The chest that a win grants is the player's once, whether the game is closed on the result screen, in the chest's
// panel before it has paid, or after it.
TEST_F(ResultScreens, AWinsChestIsGivenOnceWhereverTheGameIsClosed) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    // With the inventory unlocked, which the chest's armour would otherwise announce over the next chest.
    Put("FeatureProgress", std::string(R"({"navigationTabs":[{},{},{},{"unlocked":true}]})"));
    enum class Close { OnResult, InPanel, AfterPanel };
    const std::pair<std::string_view, Close> closes[] = {
        {"on the result screen", Close::OnResult},
        {"in the chest's panel", Close::InPanel},
        {"after the chest", Close::AfterPanel},
    };
    const auto gain = [](const Json& now, const Json& before, std::string_view key) {
        return now[key].get<int>() - before[key].get<int>();
    };
    // Weapons come with the chapters that the wins open.
    const auto armor = [](const Json& player) {
        return std::ranges::count_if(
            player["items"], [](const Json& item) { return item["itemType"].get<ItemType>() != ItemType::Weapon; });
    };
    LaunchIntoRun();
    for (const auto& [where, close] : closes) {
        // A rare chest: 500 to 1000 gold, 5 to 10 diamonds and one piece of armour.
        Levels().currentDifficulty = 2;
        Gameplay().Win();
        LevelCompleteController& screen = AwaitResult();
        const Json won = SavedPlayer();
        if (close != Close::OnResult) {
            screen.ContinueButtonOnClick();
            ASSERT_TRUE(game.RunUntil(1, Open<ChestPanelController>)) << where;
        }
        if (close == Close::InPanel) {
            // Shaking, and not yet paid.
            RunSeconds(1);
            Fingers(game).Tap({300, 600});
            RunSeconds(0.5);
        }
        if (close == Close::AfterPanel) EXPECT_EQ(OpenOfferedChests(), 1) << where;

        Restart();
        EXPECT_EQ(OpenOfferedChests(), close == Close::AfterPanel ? 0 : 1) << where << ", at the next launch";
        Restart();
        EXPECT_EQ(OpenOfferedChests(), 0) << where << ", at the launch after";
        const Json now = SavedPlayer();
        EXPECT_EQ(armor(now), armor(won) + 1) << where;
        EXPECT_THAT(gain(now, won, "currencyGold"), testing::AllOf(testing::Ge(500), testing::Le(1000))) << where;
        EXPECT_THAT(gain(now, won, "currencyPremium"), testing::AllOf(testing::Ge(5), testing::Le(10))) << where;

        RootManager::uiManager->OnChapterStartButtonClick(true, true);
        RunSeconds(1);
        ASSERT_TRUE(Gameplay().IsInGame()) << where;
    }
}

// From the moment a run is won, the win is the player's once: its chapter's step forward, its chest and its talent
// experience, whether the game is closed in the close-up, on the ball board, as the result screen opens, or not at all.
TEST_F(ResultScreens, AWinIsKeptOnceWhereverItsCelebrationIsClosed) {
    struct Mode {
        std::string_view name, config;
        std::function<void()> win;
    };
    const Mode modes[] = {
        {"numbered waves", "{}", [] { Gameplay().Win(); }},
        {"infinite wave", R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})", [] { Waves().waveTimer = 0.5f; }},
    };
    const auto reachBoard = [this] { return game.RunUntil(4, Open<BonusCoinsPopUp>); };
    const auto leaveBoard = [&reachBoard] {
        if (reachBoard()) Open<BonusCoinsPopUp>()->ResumeButtonOnClick();
    };
    const std::pair<std::string_view, std::function<void()>> closes[] = {
        {"in the close-up", [this] { RunSeconds(1); }},
        {"on the ball board", [&reachBoard] { EXPECT_TRUE(reachBoard()); }},
        {"as the result opens",
         [this, &leaveBoard] {
             leaveBoard();
             Await<LevelCompleteController>();
         }},
        {"after continuing",
         [this, &leaveBoard] {
             leaveBoard();
             AwaitResult().ContinueButtonOnClick();
             RunSeconds(1);
         }},
    };
    const auto expectWonOnce = [this](std::string_view when) {
        const Json player = SavedPlayer();
        EXPECT_EQ(player["chapterStatuses"].size(), 2u) << when;
        EXPECT_EQ(player["chapterStatuses"].front()["difficulty"], 3) << when;
        // Doubled without bonuses.
        EXPECT_EQ(player["talentXp"], 600) << when;
        EXPECT_EQ(std::tuple(SavedProgress().chapter, SavedProgress().level, SavedProgress().playerLevel),
                  std::tuple(2, 1, 1))
            << when;
        EXPECT_FALSE(IsTextVisible("Continue unfinished battle?")) << when;
    };
    for (const Mode& mode : modes) {
        for (const auto& [where, close] : closes) {
            const std::string when = fmt::format("{}, closed {}", mode.name, where);
            game.Quit();
            Configure(mode.config);
            // A chapter at the second difficulty, whose win brings a rare chest.
            PlayerData player;
            player.chapterStatuses = {{.difficulty = 2}};
            Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(player));
            PutProgress({.level = 2, .playerLevel = 4});
            Put(PlayerPreferences::IS_FIRST_GAME, 1);
            Put(UnopenedChests::key, std::string("{}"));
            LaunchIntoRun();
            Gui().ClosePopups();
            RootManager::talentManager->collectedXp = 300;
            mode.win();
            close();

            Restart();
            RunSeconds(3);
            expectWonOnce(when);
            // Owed until its panel has paid, which no case here lets it do.
            const auto chest = FromJson<UnopenedChests>(Saved<std::string>(UnopenedChests::key));
            EXPECT_EQ(chest ? std::tuple(chest->quality, chest->count) : std::tuple(ChestRewardQuality::Epic, 0),
                      std::tuple(ChestRewardQuality::Rare, 1))
                << when;
            Restart();
            RunSeconds(3);
            expectWonOnce(fmt::format("{}, at the launch after", when));
        }
    }
}

// The won run's world stays until the result is left, and its counters with it, though the win has saved the next
// chapter's progress, which holds no wood yet: the coins that the ball board pays refresh them.
TEST_F(ResultScreens, AWonRunsCountersKeepItsWoodThroughTheCelebration) {
    constexpr int wood = 345;
    PutProgress({.level = 10, .resource = wood});
    LaunchIntoRun();
    Gui().ClosePopups();
    const auto shownWood = [] { return Gui().header->inGameCurrencies.front()->amount->Text(); };
    ASSERT_EQ(shownWood(), std::to_string(wood));
    Gameplay().Win();
    ASSERT_TRUE(game.RunUntil(4, Open<BonusCoinsPopUp>));
    RunSeconds(1);
    const int gold = RootManager::currencyManager->GetCurrency(CurrencyType::Gold);
    Tap("DropButton");
    ASSERT_TRUE(
        game.RunUntil(8, [gold] { return RootManager::currencyManager->GetCurrency(CurrencyType::Gold) > gold; }));
    EXPECT_EQ(shownWood(), std::to_string(wood));
    EXPECT_EQ(SavedProgress().chapter, 2);
    EXPECT_EQ(SavedProgress().resource, 0);
}

// In steps of 0.75 s: half a step each for the backdrop, the titles and the buttons, a step each for the panel and the
// wave reached, and a quarter step for each place of the loot, here the coins and "+n More", with a quarter second
// after them: 3.25 s after the screen opens. Until the loot is shown the panel stands a unit off the middle, and then
// moves up to its place.
TEST_F(ResultScreens, AResultAnswersOnlyWhenItsRevealHasEnded) {
    Configure(R"({"GameplayConfig": {"isReviveActive": false}})");
    LaunchIntoRun();
    Die();
    auto& screen = Await<LevelCompleteController>();
    const Node& panel = screen.centerContainer->node();
    EXPECT_EQ(panel.LocalPosition(), Vec3(1));
    RunSeconds(2.1);
    EXPECT_EQ(panel.LocalPosition(), Vec3(1)) << "not before the loot";
    RunSeconds(1.08);
    EXPECT_GT(panel.LocalPosition().y, 1);
    screen.ContinueButtonOnClick();
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);
    RunSeconds(0.14);
    screen.ContinueButtonOnClick();
    EXPECT_EQ(Gameplay().gameState, GameState::MainMenu);
}

TEST_F(ResultScreens, ALossDoublesTheCoinsFound) {
    Configure(R"({"GameplayConfig": {"isDoubleCoinsAtChapterFailActive": true, "isReviveActive": false}})");
    LaunchIntoRun();
    Gameplay().collectedCoins = 41;
    Die();
    AwaitResult();
    const int before = Gold();
    Tap("CoinsVideoButton");
    EXPECT_EQ(Gold() - before, 41);
}

}  // namespace
