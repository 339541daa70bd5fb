#include "drive/Aiming.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/startup/LoadingScreenView.h"
#include "game/core/startup/ManagersInitializer.h"
#include "game/core/startup/SceneIndex.h"
#include "game/shop/ShopManager.h"
#include "game/ui/GUIManager.h"
#include "support/GameTest.h"

using StartUp = GameTest;

TEST_F(StartUp, TheLoadingSceneStaysASecondThoughThePublisherIsReady) {
    RunSeconds(0.95);
    const Ref controller = FindInScene<Quarro::LoadingController>();
    EXPECT_NEAR(controller->LoadingProgress(), 0.45f, 1e-5f);
    EXPECT_FALSE(FindInScene<ManagersInitializer>());

    RunSeconds(0.25);
    EXPECT_EQ(Service<Scenes>().ActiveIndex(), sceneIndex::main);
    EXPECT_FALSE(controller);
}

TEST_F(StartUp, TheCoverHidesTheMainSceneFromItsFirstFrame) {
    // A frame of the menu over the loading scene's picture would flash between the two.
    ASSERT_TRUE(game.RunUntil(2, [] { return static_cast<bool>(RootManager::uiManager); }));
    const Ref cover = RootManager::uiManager->preLoad;
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->node().IsActive());
}

// The island of the loading scene's picture goes, but its sky and logo stay until the cover has faded with them.
TEST_F(StartUp, TheCoverKeepsTheLoadingPicturesLogoUntilItHasFaded) {
    ASSERT_TRUE(game.RunUntil(2, [] { return static_cast<bool>(RootManager::uiManager); }));
    RunSeconds(0.2);
    EXPECT_EQ(Service<Scenes>().ActiveIndex(), sceneIndex::main);
    EXPECT_TRUE(IsTextVisible("Islehold"));
    RunSeconds(1);
    EXPECT_FALSE(RootManager::uiManager->preLoad);
    EXPECT_FALSE(IsTextVisible("Islehold"));
}

// Where the open sea meets the sky at the left edge, in rows from the top: the first row of sea below the clouds.
int HorizonRow(const Picture& picture) {
    constexpr int column = 3;
    constexpr float belowTheClouds = 0.28f;
    constexpr float seaAtMostRed = 0.45f;
    for (int row = ToInt(picture.height * belowTheClouds); row < picture.height; ++row) {
        if (picture.At(column, row).r < seaAtMostRed) return row;
    }
    return picture.height;
}

// The sea of the loading scene's picture reaches as far up the screen as the cover's, so that only its island goes.
TEST_F(StartUp, TheCoverKeepsTheLoadingPicturesHorizon) {
    RunSeconds(0.95);
    const int loading = HorizonRow(game.Shot());
    ASSERT_TRUE(game.RunUntil(2, [] { return static_cast<bool>(RootManager::uiManager); }));
    RunFrames(2);
    ASSERT_EQ(Service<Scenes>().ActiveIndex(), sceneIndex::main);
    EXPECT_NEAR(HorizonRow(game.Shot()), loading, 1);
}

// How much of the cover a pixel of a picture taken while it fades shows, from the same pixel under the cover and
// after it: 1 is the cover's colour, 0 the world's.
float CoverShare(Color fading, Color cover, Color world) {
    const Vec3 toCover = Vec3(cover.r, cover.g, cover.b) - Vec3(world.r, world.g, world.b);
    return Dot(Vec3(fading.r, fading.g, fading.b) - Vec3(world.r, world.g, world.b), toCover) / Dot(toCover, toCover);
}

// Within the first row of the logo's word, below its crest: the middle of the golden faces that the row crosses.
std::optional<std::pair<int, int>> LogoLetter(const Picture& picture) {
    constexpr int belowTheCrest = 12, leastCrossings = 4;
    for (int row = picture.height * belowTheCrest / 100; row < picture.height * 3 / 10; ++row) {
        std::vector<int> golden;
        for (int column = picture.width * 3 / 10; column < picture.width * 7 / 10; ++column) {
            const Color seen = picture.At(column, row);
            if (seen.r > 0.9f && seen.g > 0.75f && seen.b < 0.35f) golden.push_back(column);
        }
        if (std::ssize(golden) >= leastCrossings) return std::pair(golden[golden.size() / 2], row + 4);
    }
    return std::nullopt;
}

// Halfway through the cover's fade its sea, its sky and the logo's letters all let half of the world through.
TEST_F(StartUp, TheCoverFadesItsSkyAndLogoWithItsSea) {
    ASSERT_TRUE(game.RunUntil(2, [] { return static_cast<bool>(RootManager::uiManager); }));
    const Ref cover = RootManager::uiManager->preLoad;
    RunFrames(2);
    const Picture covered = game.Shot();
    ASSERT_TRUE(game.RunUntil(1, [&] { return cover->Opacity() <= 0.5f; }));
    const float alpha = cover->Opacity();
    const Picture fading = game.Shot();
    // The world behind, in the same frame.
    cover->node().SetActive(false);
    const Picture world = game.Shot();

    const auto letter = LogoLetter(covered);
    ASSERT_TRUE(letter);
    const std::pair<int, int> sea{covered.width / 10, covered.height * 45 / 100},
        sky{covered.width / 30, covered.height / 5};
    for (const auto& [column, row] : {sea, sky, *letter}) {
        SCOPED_TRACE(testing::Message() << "at " << column << ", " << row);
        EXPECT_NEAR(CoverShare(fading.At(column, row), covered.At(column, row), world.At(column, row)), alpha, 0.1f);
    }
}

void ExpectNear(Color seen, Color expected, float margin) {
    EXPECT_NEAR(seen.r, expected.r, margin);
    EXPECT_NEAR(seen.g, expected.g, margin);
    EXPECT_NEAR(seen.b, expected.b, margin);
}

// The cover holds the loading scene's last picture whole, and then lets all of it go into the world at one pace,
// without going through its own open sea first.
TEST_F(StartUp, TheLoadingPictureHoldsWholeAndFadesAsOneIntoTheWorld) {
    // The loading scene stays a second at least. From near its end every frame is drawn but the one in which the
    // interface comes, as when the frames run late.
    constexpr float nearTheEnd = 0.9f;
    RunSeconds(nearTheEnd);
    Picture loading;
    ASSERT_TRUE(game.RunUntil(1, [&] {
        if (RootManager::uiManager) return true;
        loading = game.Shot();
        return false;
    }));
    const Ref cover = RootManager::uiManager->preLoad;
    Picture held;
    ASSERT_TRUE(game.RunUntil(1, [&] {
        if (cover->Opacity() < 1) return true;
        held = game.Shot();
        return false;
    }));
    ASSERT_EQ(Service<Scenes>().ActiveIndex(), sceneIndex::main);
    ASSERT_TRUE(game.RunUntil(1, [&] { return cover->Opacity() <= 0.5f; }));
    const float opacity = cover->Opacity();
    const Picture fading = game.Shot();
    // The world behind, in the same frame.
    cover->node().SetActive(false);
    const Picture world = game.Shot();

    const int width = loading.width, height = loading.height;
    const auto letter = LogoLetter(loading);
    ASSERT_TRUE(letter);
    // Grass on the island away from the cast, the sea below it, the sky and the logo.
    for (const auto& [column, row] : {std::pair(width * 2 / 3, height * 2 / 3), std::pair(width / 4, height * 7 / 12),
                                      std::pair(width * 5 / 6, height * 8 / 15), std::pair(width / 10, height * 9 / 10),
                                      std::pair(width / 30, height / 5), *letter}) {
        SCOPED_TRACE(testing::Message() << "at " << column << ", " << row);
        const Color picture = loading.At(column, row);
        ExpectNear(held.At(column, row), picture, 0.1f);
        EXPECT_NEAR(CoverShare(fading.At(column, row), picture, world.At(column, row)), opacity, 0.1f);
    }
}

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

// A popup that opens while the cover is up, as the offer to resume an unfinished battle does, stands over the whole of
// it: its backdrop dims the sky and the logo as much as the sea.
TEST_F(StartUp, APopupOpenedUnderTheCoverStandsOverItsSkyAsOverItsSea) {
    ASSERT_TRUE(game.RunUntil(2, [] { return static_cast<bool>(RootManager::uiManager); }));
    RunFrames(2);
    const Picture covered = game.Shot();
    Gui().ConfirmationPopUp({.title = "Notice!", .message = "Continue unfinished battle?"});
    RunSeconds(0.25);
    ASSERT_GT(RootManager::uiManager->preLoad->Opacity(), 0.99f);
    const Picture dimmed = game.Shot();

    // How much of a pixel's brightness the popup's backdrop leaves.
    const auto dimming = [&](std::pair<int, int> at) {
        return Brightness(dimmed.At(at.first, at.second)) / Brightness(covered.At(at.first, at.second));
    };
    constexpr float mostLeft = 0.8f;
    const auto letter = LogoLetter(covered);
    ASSERT_TRUE(letter);
    const std::pair<int, int> sea{covered.width / 10, covered.height * 9 / 10},
        sky{covered.width / 30, covered.height / 5};
    for (const auto& at : {sea, sky, *letter}) {
        SCOPED_TRACE(testing::Message() << "at " << at.first << ", " << at.second);
        EXPECT_LT(dimming(at), mostLeft);
    }
}

TEST_F(StartUp, TheConfigurationHoldsFromTheEndOfLoadingForOneLaunch) {
    Configure(R"({"BalanceConfig": {"WaveCount": 20}})");
    RunFrames(1);
    EXPECT_EQ(RemoteConfigsLoader::BalanceConfig().WaveCount, 30);
    Launch();
    EXPECT_EQ(RemoteConfigsLoader::BalanceConfig().WaveCount, 20);
    EXPECT_EQ(RemoteConfigsLoader::BalanceConfig().BaseEnemyCount, 20);

    Configure("{}");
    Restart();
    EXPECT_EQ(RemoteConfigsLoader::BalanceConfig().WaveCount, 30);
}

// The managers are made after the configuration is applied, so that they can read it as they are made.
TEST_F(StartUp, TheShopKeepsTheBundlesThatTheConfigurationOfItsLaunchSwitchesOn) {
    Configure(R"({"ShopBundleConfig": [{"ID": "starter", "IsEnabled": true}, {"ID": "weekend"},
                                        {"ID": "hoard", "IsEnabled": false}, {"ID": "mega", "IsEnabled": true}]})");
    Launch();
    EXPECT_THAT(RootManager::shopManager->enabledBundleIds, testing::ElementsAre("starter", "mega"));

    Configure("{}");
    Restart();
    EXPECT_THAT(RootManager::shopManager->enabledBundleIds, testing::IsEmpty());
}

TEST_F(StartUp, ASecondConfigurationLoaderRemovesItself) {
    Launch();
    const Ref first = RemoteConfigsLoader::Instance();
    const Ref second = CreateNode("Second");
    second->Add<RemoteConfigsLoader>();
    RunFrames(1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(RemoteConfigsLoader::Instance(), first.Get());
}

TEST_F(StartUp, AHolderSkipsEmptyEntriesAndOutlivesTheSceneOnlyWithChildren) {
    Launch();
    const auto named = [](const char* name) { return Template(name, [](Node&) {}); };
    const auto holderOf = [](std::vector<Template> managers) -> Ref<Node> {
        return Instantiate(
            Template("Holder", [&](Node& root) { root.Add<ManagersInitializer>().Managers = managers; }));
    };
    const Ref<Node> filled = holderOf({Template(), named("B"), Template(), named("A")});
    const Ref<Node> empty = holderOf({Template()});

    Service<Scenes>().Load(sceneIndex::main);
    RunFrames(1);
    EXPECT_FALSE(empty);
    ASSERT_EQ(filled->ChildCount(), 2);
    EXPECT_EQ(filled->Child(0).name, "B");
    EXPECT_EQ(filled->Child(1).name, "A");
}

TEST_F(StartUp, TheLoadingSceneShowsItsProgressAndItsIslandToTheLastFrame) {
    RunSeconds(0.75);
    const Image& bar = *FindInScene<LoadingScreenView>()->_loadingBar;
    EXPECT_NEAR(bar.FillAmount(), 0.35f, 1e-5f);

    const Ref camera = Camera::Main();
    Color grass;
    ASSERT_TRUE(game.RunUntil(1, [&] {
        if (RootManager::cameraManager) return true;
        grass = game.Shot().At(400, 800);
        return false;
    }));
    EXPECT_EQ(Camera::Main(), camera.Get());
    EXPECT_GT(grass.g, std::max(grass.r, grass.b) + 0.1f);
}

// A web page fills the bar's first part as the game downloads, and the loading scene's progress fills the rest.
TEST_F(StartUp, ALoadingBarThatAPageHasHalfFilledGoesOnFromThere) {
    game.settings.loadingBarStart = 0.5f;
    game.Launch();
    // Below the gloss, along the bar's inside, which runs from 73 to 527 on a screen of 600 by 1200.
    const auto isFilledAt = [this](int x) {
        const Color seen = game.Shot().At(x, 1100);
        return seen.r > 0.8f && seen.b < 0.4f;
    };
    EXPECT_TRUE(isFilledAt(290));
    EXPECT_FALSE(isFilledAt(310));

    RunSeconds(0.75);
    EXPECT_NEAR(FindInScene<LoadingScreenView>()->_loadingBar->FillAmount(), 0.35f, 1e-5f);
    // The fill reaches 0.35 of the way from under the full part's end, at 262, to 527.
    EXPECT_TRUE(isFilledAt(348));
    EXPECT_FALSE(isFilledAt(362));
}

TEST_F(StartUp, EveryManagerIsRegisteredForOneLaunch) {
    const auto registered = [] {
        using R = RootManager;
        const auto count = [](const auto&... managers) {
            return (static_cast<int>(static_cast<bool>(managers)) + ...);
        };
        return count(R::levelManager, R::uiManager, R::audioManager, R::gameplayManager, R::animManager, R::shopManager,
                     R::cameraManager, R::hapticManager, R::talentManager, R::currencyManager, R::featureManager,
                     R::contentManager, R::questManager, R::weatherManager, R::eventManager, R::adManager,
                     R::subscriptionManager);
    };
    Launch();
    EXPECT_EQ(registered(), 17);
    game.Quit();
    EXPECT_EQ(registered(), 0);
    Launch();
    EXPECT_EQ(registered(), 17);
}

using SlowPublisher = EngineTest;

TEST_F(SlowPublisher, HoldsTheGameWithAFullBarUntilItsNextStep) {
    const files::TemporaryFolder folder;
    auto& publisher = static_cast<LocalPublisher&>(
        engine.ProvideAs<Publisher>(std::make_unique<LocalPublisher>(clock, LocalPublisher::Settings{folder.Path()})));
    auto& scenes = Service<Scenes>();
    scenes.Add(Template("Loading", [](Node& root) {
        root.AddChild("Loader").Add<RemoteConfigsLoader>();
        root.Add<Quarro::LoadingController>().ManagerInitializer = Template("Holder", [](Node&) {});
    }));
    scenes.Add(Template("Main", [](Node&) {}));
    scenes.Load(sceneIndex::loading);

    RunSeconds(3);
    EXPECT_EQ(FindInScene<Quarro::LoadingController>()->LoadingProgress(), 1.0000001f);
    publisher.Init();
    EXPECT_EQ(scenes.ActiveIndex(), sceneIndex::loading);
    RunFrames(7);
    EXPECT_EQ(scenes.ActiveIndex(), sceneIndex::main);
}
