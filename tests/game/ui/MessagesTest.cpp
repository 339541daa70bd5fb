#include <functional>

#include "InterfaceTest.h"
#include "content/ui/Messages.h"
#include "content/ui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/graphics/Image.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/HPBarController.h"
#include "game/menus/BattleTab.h"
#include "game/menus/HeaderController.h"
#include "game/menus/PopUpAnimator.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/hud/TopPanelController.h"
#include "game/ui/popups/PopUpController.h"

namespace {

using Messages = InterfaceTest;

TEST_F(Messages, AnUnavoidableNoticeHasOneButtonThatWorksInAPause) {
    LaunchIntoRun();
    GameplayManager::PauseGame(true);
    int confirmations = 0;
    const Ref<Node> notice = Gui().ConfirmationPopUp({.type = ConfirmationPopupType::SingleButton,
                                                      .onConfirm = [&] { ++confirmations; },
                                                      .cantCloseWithoutButton = true});
    RunSeconds(0.5);
    EXPECT_FALSE(TapPointOfButton("CancelButton"));
    EXPECT_FALSE(TapPointOfButton("CloseButton"));
    fingers.Tap({300, 1000});
    ASSERT_TRUE(notice);
    Tap("Yes");
    EXPECT_FALSE(notice);
    EXPECT_EQ(confirmations, 1);
}

TEST_F(Messages, APopupStillCoversTheWholeScreenAfterThatHasChanged) {
    LaunchIntoMenu();
    const Ref<Node> popup = Gui().ConfirmationPopUp({});
    Service<Screen>().size = {600, 1066};
    RunFrames(2);
    EXPECT_EQ(popup->Get<UiRect>().Size(), Vec2(600, 1066));
}

TEST_F(Messages, AnOfferHoldsTheRunUntilItIsDeclined) {
    LaunchIntoRun();
    const Ref offer = Show(BuildOfferPopup).Get<PopUpController>();
    int sum = 0;
    for (const int price : {1, 20}) {
        offer->UpdatePopUp({.price = price,
                            .onPositive = [&sum, price] { sum += price; },
                            .positiveButtonText = "Buy",
                            .negativeButtonText = "Later"});
    }
    RunSeconds(0.5);
    Tap("Buy");
    EXPECT_EQ(sum, 20);
    EXPECT_EQ(Gameplay().gameState, GameState::LevelMenu);
    Tap("Later");
    EXPECT_FALSE(offer);
    EXPECT_EQ(Gameplay().gameState, GameState::InGame);
}

TEST_F(Messages, AWarningShowsOnlyInARunAndLastsItsTimeThroughAPause) {
    LaunchIntoMenu();
    EXPECT_FALSE(Gui().ShowWarning("BOSS INCOMING!"));

    Gui().OnChapterStartButtonClick(true, true);
    const Ref<Node> warning = Gui().ShowWarning("BOSS INCOMING!");
    GameplayManager::PauseGame(true);
    RunSeconds(2.2);
    EXPECT_TRUE(IsTextVisible("BOSS INCOMING!"));
    RunSeconds(0.25);
    EXPECT_TRUE(warning);
    RunSeconds(0.15);
    EXPECT_FALSE(warning);
}

TEST_F(Messages, ABubbleRisesFromItsTargetButStaysOnTheScreen) {
    LaunchIntoMenu();
    Node& middle = AddRect(Gui().node(), "Middle", at::Center({10, 10}, {20, 0})).node();
    const Ref<Node> free = Gui().BubbleNotification("Locked", middle);
    const Ref<Node> cornered = Gui().BubbleNotification("Locked", Gui().header->settingsButton->node());
    const Ref<Node> belowHeader = Gui().BubbleNotification("Locked", Gui().BattleTab_->bossButton->node());
    RunSeconds(1);
    EXPECT_LT(glm::distance(Vec2(free->LocalPosition()), Vec2(20, 100)), 0.1f);
    const Vec2 corner = Vec2(cornered->LocalPosition()) + cornered->Get<UiRect>().Size() / 2.0f;
    EXPECT_LT(glm::distance(corner, Vec2(296, 596)), 0.1f);
    // A control below the header gets its bubble below the header, where the balances are.
    const float top = belowHeader->LocalPosition().y + belowHeader->Get<UiRect>().Size().y / 2;
    EXPECT_NEAR(top, 600 - HeaderController::menuHeight - 4, 0.1f);
    RunSeconds(0.6);
    EXPECT_FALSE(free);
}

TEST_F(Messages, ScreenTextsAndNotificationsEndOnTimeOrWhenCleared) {
    LaunchIntoMenu();
    Gui().UIFloatingText("Short", colors::white);
    Gui().UIFloatingText("Long", colors::white, {.duration = 10});
    Gui().Notification("First");
    RunSeconds(1.1);
    EXPECT_TRUE(IsTextVisible("Short"));
    RunSeconds(0.3);
    EXPECT_FALSE(IsTextVisible("Short"));
    EXPECT_TRUE(IsTextVisible("Long"));

    Gui().ClearFloatingTexts();
    Gui().Notification("Second");
    RunSeconds(2.2);
    EXPECT_FALSE(IsTextVisible("Long"));
    EXPECT_EQ(Gui().notification->LocalScale().y, 1);
    RunSeconds(0.4);
    EXPECT_EQ(Gui().notification->LocalScale().y, 0);
}

TEST_F(Messages, FlyingIconsScatterThenGatherAtTheirTarget) {
    LaunchIntoMenu();
    const Node& overlay = Gui().overlayCanvas->node();
    const int before = overlay.ChildCount();
    const Vec3 from{1, -2, 0}, to{-2, 5, 0};
    Gui().CurrencyEffect(FlyingIcon("coinimg"), from, to, {.amount = 8, .linger = 0.5f});
    const std::vector<Ref<Node>> icons(overlay.Children().begin() + before, overlay.Children().end());
    ASSERT_EQ(icons.size(), 8u);

    RunSeconds(0.27);
    EXPECT_NE(icons[0]->Position(), icons[1]->Position());
    for (const Ref<Node>& icon : icons) EXPECT_LE(glm::distance(icon->Position(), from), 1.001f);
    RunSeconds(1.05);
    for (const Ref<Node>& icon : icons) EXPECT_LT(glm::distance(icon->Position(), to), 0.001f);
    RunSeconds(0.5);
    EXPECT_EQ(overlay.ChildCount(), before);
}

TEST_F(Messages, TheScreenFlashesInAColourAndFadesAgainButNotWithoutItsImage) {
    LaunchIntoMenu();
    Image& flash = *Gui().pulseFx;
    Gui().Pulse(colors::red);
    EXPECT_EQ(flash.GetColor(), colors::red.WithAlpha(0));
    RunSeconds(0.25);
    EXPECT_NEAR(flash.Alpha(), 0.3f, 0.02f);
    RunSeconds(0.3);
    EXPECT_EQ(flash.Alpha(), 0);

    Destroy(flash.node());
    RunSeconds(0.1);
    Gui().Pulse(colors::green);
    RunSeconds(0.6);
}

// How much of pure red a pixel of the flash shows over the same pixel without it.
float RedShare(Color flashed, Color bare) {
    const Vec3 seen(flashed.r, flashed.g, flashed.b), under(bare.r, bare.g, bare.b), toRed = Vec3(1, 0, 0) - under;
    return Dot(seen - under, toRed) / Dot(toRed, toRed);
}

// The player's hurt flashes the screen's edges, while the soldier and the fight around him keep their colours.
TEST_F(Messages, TheScreenFlashesAtItsEdgesAndLeavesItsMiddleClear) {
    LaunchIntoRun();
    Image& flash = *Gui().pulseFx;
    Gui().Pulse(colors::red);
    RunSeconds(0.25);
    const Picture flashed = game.Shot();
    flash.SetAlpha(0);
    const Picture bare = game.Shot();

    const int width = bare.width, height = bare.height;
    const std::vector<std::pair<int, int>> edges{{1, height / 2}, {width - 2, height / 2}, {width / 2, height - 2}},
        middle{{width / 2, height / 2},
               {width / 4, height / 2},
               {width * 3 / 4, height / 2},
               {width / 2, height / 4},
               {width / 2, height * 3 / 4}};
    for (const auto& [column, row] : edges) {
        SCOPED_TRACE(testing::Message() << "at " << column << ", " << row);
        EXPECT_GT(RedShare(flashed.At(column, row), bare.At(column, row)), 0.2f);
    }
    for (const auto& [column, row] : middle) {
        SCOPED_TRACE(testing::Message() << "at " << column << ", " << row);
        EXPECT_LT(RedShare(flashed.At(column, row), bare.At(column, row)), 0.02f);
    }
}

TEST_F(Messages, TheTopPanelShowsABossAndABannerInPlaceOfWhatTheyCover) {
    LaunchIntoRun();
    TopPanelController& panel = *Gui().topPanelController;
    panel.ActivateBossState(5000);
    panel.UpdateBossTimeLeft(75);
    panel.TopNotification("Danger!", "Here they come");
    RunSeconds(1);
    EXPECT_EQ(panel.bossHpSlider->Share(), 1);
    for (const char* text : {"5000", "Time Left: 1m 15s", "Here they come"}) EXPECT_TRUE(IsTextVisible(text)) << text;
    EXPECT_FALSE(IsTextVisible("WAVE 1/10"));
    EXPECT_FALSE(panel.gainedCarrier->IsActive());

    RunSeconds(3.4);
    EXPECT_FALSE(IsTextVisible("Here they come"));
    EXPECT_TRUE(panel.gainedCarrier->IsActive());

    panel.SwitchTopBar(TopBarState::XpBar);
    panel.ActivateBossState(100);
    EXPECT_FALSE(IsTextVisible("Time Left")) << "a chapter's boss has no limit";
}

// The panel has one banner. News that comes while it is open takes it over and opens it afresh, but the banner still
// closes when the first news's time is up.
TEST_F(Messages, NewsWhileTheBannerIsOpenClosesAtTheTimeOfTheFirst) {
    LaunchIntoRun();
    TopPanelController& panel = *Gui().topPanelController;
    panel.TopNotification("Danger!", "Here they come");
    RunSeconds(2);
    panel.TopNotification("Good Job!", "Wave Survived.");
    RunSeconds(1);
    EXPECT_TRUE(IsTextVisible("Wave Survived."));
    EXPECT_FALSE(panel.gainedCarrier->IsActive());
    RunSeconds(1.4);
    EXPECT_FALSE(IsTextVisible("Wave Survived.")) << "closed 3.5 s after the first news";
    EXPECT_TRUE(panel.gainedCarrier->IsActive());
}

// The banner is drawn smaller on wider phones, but its news stays no smaller than the least size that reads: a wave's
// and every upgrade's, whose descriptions run to several lines. Each is read whole, below the wave's plate.
TEST_F(Messages, TheBannersNewsStaysLegibleAndWholeOnEveryPhone) {
    constexpr float leastLegible = 18;
    /// Until the banner has closed, and the next opens afresh.
    constexpr double bannerSeconds = 4;
    /// The screen may leave a pixel less of a text than it draws.
    constexpr float pixelSlack = 1;
    for (const Vec2& screen : {Vec2(390, 844), Vec2(600, 1200), Vec2(1080, 1920)}) {
        game.Quit();
        game.settings.screenSize = screen;
        LaunchIntoRun();
        std::vector<std::pair<std::string, std::string>> news{
            {"Danger!", "Boss Incoming!"}, {"Danger!", "Bandits Incoming!"}, {"Good Job!", "Chapter Survived."}};
        const UpgradeUIController& upgrades = *Gameplay().upgradeUi;
        for (const SkillSetting& skill : upgrades.skillSettings)
            news.emplace_back(skill.skillName, upgrades.DescriptionFromType(skill.skillType));
        TopPanelController& panel = *Gui().topPanelController;
        const float unit = panel.node().WorldScale().y;
        for (const auto& [title, description] : news) {
            panel.TopNotification(title, description);
            RunSeconds(1);
            const float plateBottom = UiSurvey::Locate("WaveBar").value().max.y;
            const auto labels = UiSurvey::Take().labels;
            for (const Label* label : {panel.notificationTitle.Get(), panel.notificationDescription.Get()}) {
                SCOPED_TRACE(fmt::format("{}x{}: {}", screen.x, screen.y, label->Text()));
                const float scale = label->node().WorldScale().y;
                EXPECT_GE(label->ShownSize() * scale / unit, leastLegible);
                const auto seen =
                    std::ranges::find(labels, &label->node(), [](const auto& seen) { return seen.node.Get(); });
                ASSERT_NE(seen, labels.end());
                EXPECT_GE(seen->rect.Size().y, label->TextExtent().Size().y * scale - pixelSlack) << "cut";
                EXPECT_GE(seen->rect.min.y, plateBottom) << "behind the plate";
            }
            RunSeconds(bannerSeconds);
        }
    }
}

TEST_F(Messages, NewsOverThePlayerNeverCoversHisHitPointsWhateverItsSize) {
    LaunchIntoRun();
    const Node& hpText = HeroBar().hpText->node();
    struct Case {
        std::string text;
        std::function<void()> show;
    };
    const auto news = [](float fontSize) {
        return [=] { Gameplay().FloatTextOnPlayer("News", {.duration = 2, .fontSize = fontSize}); };
    };
    const auto loot = [](ItemQuality quality) {
        return [=] { Gameplay().LootText("Find", Sprite("wood"), Hero().node().Position(), false, quality); };
    };
    const std::vector<Case> cases{{"News", news(5)},
                                  {"News", news(7)},
                                  {"News", news(8)},
                                  {"Find", loot(ItemQuality::Rare)},
                                  {"Find", loot(ItemQuality::Legendary)}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].show();
        int seen = 0;
        for (int step = 0; step < 15; ++step) {
            RunSeconds(0.1);
            const UiSurvey survey = UiSurvey::Take();
            const auto find = [&](auto matches) { return std::ranges::find_if(survey.labels, matches); };
            const auto hp = find([&](const UiSurvey::SeenLabel& label) { return label.node.Get() == &hpText; });
            const auto text = find(
                [&](const UiSurvey::SeenLabel& label) { return label.text.find(cases[i].text) != std::string::npos; });
            ASSERT_NE(hp, survey.labels.end());
            if (text == survey.labels.end()) continue;
            ++seen;
            EXPECT_TRUE(text->rect.Intersection(hp->rect).IsEmpty())
                << "case " << i << " after " << step + 1 << " tenths";
        }
        EXPECT_GT(seen, 5) << "case " << i;
        RunSeconds(1);
    }
}

// Damage numbers stand at their enemies in the world, and one at the edge of the view is still read whole.
TEST_F(Messages, ANumberAtTheScreensEdgeIsReadWholeWhereItStands) {
    LaunchIntoRun();
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Service<Screen>().size;
    const Vec3 player = camera.WorldToScreen(Hero().node().Position());
    // Pixels from the bottom left, as the camera counts them.
    for (const Vec2& edge : {Vec2(4, player.y), Vec2(screen.x - 4, player.y), Vec2(player.x, screen.y - 30)}) {
        const Vec3 place = camera.ScreenToWorld({edge, player.z});
        Gameplay().FloatText(place, "1978");
        int seen = 0;
        for (int step = 0; step < 7; ++step) {
            RunSeconds(0.1);
            const UiSurvey survey = UiSurvey::Take();
            const auto number = std::ranges::find(survey.labels, "1978", &UiSurvey::SeenLabel::text);
            if (number == survey.labels.end()) continue;
            ++seen;
            const Rect& rect = number->rect;
            EXPECT_TRUE(rect.min.x > 0 && rect.min.y > 0 && rect.max.x < screen.x && rect.max.y < screen.y)
                << edge.x << ", " << edge.y << " after " << step + 1 << " tenths";
            EXPECT_FLOAT_EQ(number->node->Position().x, place.x) << "it is only drawn further in";
        }
        EXPECT_GT(seen, 4) << edge.x << ", " << edge.y;
        RunSeconds(1);
    }
}

// The top of a run's screen shows the pause button, the balances, the wave's plate and under it the upgrades taken; a
// number pulled in from the top edge is read below them, above its enemy.
TEST_F(Messages, ANumberPulledInAtTheTopIsReadBelowWhatARunShowsThere) {
    LaunchIntoRun();
    // Two rows of them, as in a long run.
    for (const UpgradeType type : longRunUpgrades) Gameplay().upgradeUi->UpgradeLevelUp(type);
    RunFrames(2);
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Service<Screen>().size;
    const float depth = camera.WorldToScreen(Hero().node().Position()).z;
    std::vector<Rect> covers;
    for (const char* name :
         {"PauseButton", "RunChapterResourceCounter", "RunGoldCounter", "RunPremiumCounter", "WaveBar", "Gained"})
        covers.push_back(UiSurvey::Locate(name).value());
    // Pixels from the left: under the pause button, a balance and the plate beside the upgrades, the middle under all
    // three, the last balance.
    for (const float x : {40.0f, 180.0f, 300.0f, 560.0f}) {
        Gameplay().FloatText(camera.ScreenToWorld({x, screen.y - 30, depth}), "1978");
        RunSeconds(0.35);
        const auto labels = UiSurvey::Take().labels;
        const auto number = std::ranges::find(labels, "1978", &UiSurvey::SeenLabel::text);
        ASSERT_NE(number, labels.end()) << x;
        for (const Rect& cover : covers) {
            // Pointer pixels count down from the top.
            if (cover.max.x > number->rect.min.x && cover.min.x < number->rect.max.x)
                EXPECT_GT(number->rect.min.y, cover.max.y) << x;
        }
        EXPECT_NEAR(number->rect.Center().x, x, number->rect.Size().x) << "it stays over its place";
        RunSeconds(1);
    }
}

// A long banner fades while a boss rises beside it. A name on the ground under it then reads where it lies, as it does
// once the banner has gone, rather than below a sheet that is no longer seen; the banner back, it gives way again.
TEST_F(Messages, ANameUnderALongBannerTakesItsOwnPlaceWhileTheBannerFadesForARisingBoss) {
    LaunchIntoRun();
    Hero().attacker->SetEnabled(false);
    HeroBar().SetMaxHp(1e9f);
    TopPanelController& panel = *Gui().topPanelController;
    panel.topNotificationDuration = 20;
    const UpgradeUIController& upgrades = *Gameplay().upgradeUi;
    std::string longest;
    for (const SkillSetting& skill : upgrades.skillSettings) {
        std::string description = upgrades.DescriptionFromType(skill.skillType);
        if (description.size() > longest.size()) longest = std::move(description);
    }
    panel.TopNotification("Upgrade", longest);
    RunSeconds(1);
    const Rect sheet = UiSurvey::Locate("Sheet").value();

    auto& name = Gameplay().world->AddChild("Name").Add<WorldText>();
    name.SetText("Light Vest");
    name.staysOnScreen = true;
    name.keepsApart = true;
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Service<Screen>().size;
    // Just inside the sheet's lower edge; the camera counts pixels from the foot of the screen, the survey from its
    // top.
    const float ownY = sheet.max.y - 10;
    name.node().SetPosition(
        camera.ScreenToWorld({sheet.Center().x, screen.y - ownY, camera.WorldToScreen(Hero().node().Position()).z}));
    const auto seen = [] {
        const auto labels = UiSurvey::Take().labels;
        const auto label = std::ranges::find(labels, "Light Vest", &UiSurvey::SeenLabel::text);
        return label == labels.end() ? std::optional<Rect>() : std::optional(label->rect);
    };
    RunSeconds(0.5);
    ASSERT_TRUE(seen());
    EXPECT_GE(seen()->min.y, sheet.max.y) << "under the banner while it shows";

    Waves().SpawnInGameBoss("Behemoth");
    RunFrames(2);
    Ref<Enemy> boss;
    for (const Ref<CharActor>& actor : Gameplay().enemies)
        if (actor->enemy && actor->enemy->isInGameBoss) boss = actor->enemy;
    ASSERT_TRUE(boss);
    // Its fade and the name's glide into the room it leaves.
    RunSeconds(0.5);
    ASSERT_TRUE(boss->isInSpawnAnim) << "the boss rose too fast to see the name settle";
    ASSERT_TRUE(seen());
    EXPECT_NEAR(seen()->Center().y, ownY, 0.1f * seen()->Size().y) << "at its own place while the boss rises";

    ASSERT_TRUE(game.RunUntil(5, [&] { return !boss->isInSpawnAnim; }));
    RunSeconds(0.8);
    ASSERT_TRUE(seen());
    EXPECT_GE(seen()->min.y, sheet.max.y) << "under the banner once it is back";
    Destroy(name.node());
}

// A caption on the ground that the camera carries down toward START WAVE stops at a margin above the button and stays
// there; a leap over that margin would read as a jolt.
TEST_F(Messages, ATextCarriedTowardAButtonStopsAboveItWithoutALeap) {
    LaunchIntoRun();
    const Rect button = UiSurvey::Locate("StartWaveButton").value();
    auto& text = Gameplay().world->AddChild("Caption").Add<WorldText>();
    text.SetText("Base Upgrade");
    text.staysOnScreen = true;
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Service<Screen>().size;
    // The camera counts pixels from the foot of the screen, the survey from its top.
    const Vec3 start = camera.ScreenToWorld(
        {button.Center().x, screen.y - button.min.y + 100, camera.WorldToScreen(Hero().node().Position()).z});
    constexpr float stepMeters = 0.05f;
    constexpr float mostPixelsAStep = 4;
    std::optional<Rect> last;
    for (int step = 0; step < 80; ++step) {
        text.node().SetPosition(start - axis::forward * (static_cast<float>(step) * stepMeters));
        const auto labels = UiSurvey::Take().labels;
        const auto seen = std::ranges::find(labels, "Base Upgrade", &UiSurvey::SeenLabel::text);
        ASSERT_NE(seen, labels.end()) << step;
        EXPECT_LE(seen->rect.max.y, button.min.y) << "under the button after " << step << " steps";
        if (last) EXPECT_LE(std::abs(seen->rect.min.y - last->min.y), mostPixelsAStep) << "a leap at step " << step;
        last = seen->rect;
    }
    EXPECT_GT(last->max.y, button.min.y - 0.05f * screen.y) << "it never came near the button";
}

// The end of a wave announces itself and the level-up at once, both popping in at twice their size, while the soldier
// may still turn to his last target.
TEST_F(Messages, TwoHeadlinesOverThePlayerStandOnLinesOfTheirOwnFromTheStartHoweverHeTurns) {
    LaunchIntoRun();
    for (const float heading : {0.0f, 90.0f, 180.0f}) {
        Gameplay().FloatTextOnPlayer("Wave Cleared!", {.fontSize = 7});
        Gameplay().FloatTextOnPlayer("Level UP!", {.fontSize = 6});
        int seen = 0;
        for (int step = 0; step < 15; ++step) {
            RunSeconds(0.05);
            Hero().node().SetRotation(Euler(0, heading * static_cast<float>(step) / 15, 0));
            const UiSurvey survey = UiSurvey::Take();
            const auto find = [&](std::string_view text) {
                return std::ranges::find(survey.labels, text, &UiSurvey::SeenLabel::text);
            };
            const auto wave = find("Wave Cleared!"), level = find("Level UP!");
            if (wave == survey.labels.end() || level == survey.labels.end()) continue;
            ++seen;
            EXPECT_TRUE(wave->rect.Intersection(level->rect).IsEmpty())
                << "turning by " << heading << ", after " << step + 1 << " twentieths";
            EXPECT_GT(wave->rect.min.y, level->rect.min.y) << "the first stays below";
        }
        EXPECT_GE(seen, 10) << heading;
        RunSeconds(1);
    }
}

// A revive heals him in full and says so at once: the healed amount and "Revived!" both float over his bar.
TEST_F(Messages, TheHealingOfAReviveAndItsNewsStandOnLinesOfTheirOwn) {
    LaunchIntoRun();
    Hero().actor->GetHit(1000);
    RunSeconds(3);
    Gameplay().Revive();
    const std::string healed = fmt::format("+ {}", static_cast<int>(HeroBar().maxHp));
    int seen = 0;
    for (int step = 0; step < 15; ++step) {
        RunSeconds(0.05);
        const UiSurvey survey = UiSurvey::Take();
        const auto find = [&](std::string_view text) {
            return std::ranges::find(survey.labels, text, &UiSurvey::SeenLabel::text);
        };
        const auto amount = find(healed), news = find("Revived!");
        if (amount == survey.labels.end() || news == survey.labels.end()) continue;
        ++seen;
        EXPECT_TRUE(amount->rect.Intersection(news->rect).IsEmpty()) << "after " << step + 1 << " twentieths";
    }
    EXPECT_GE(seen, 5);
}

TEST_F(Messages, APopupComesAndGoesInAPause) {
    LaunchIntoRun();
    GameplayManager::PauseGame(true);
    const Ref animator = Show([](Node& root) {
                             const auto popup = kit::Popup(root, "Sample");
                             auto& own = root.Add<PopUpAnimator>();
                             own.bg = popup.backdrop.image;
                             own.container = popup.panel.frame.node();
                         }).Get<PopUpAnimator>();
    const float dimming = animator->bg->Alpha();
    animator->AnimateIn();
    RunSeconds(0.1);
    EXPECT_FALSE(IsTextVisible("Sample"));
    RunSeconds(0.4);
    EXPECT_TRUE(IsTextVisible("Sample"));
    EXPECT_EQ(animator->bg->Alpha(), dimming);

    animator->AnimateOut();
    RunSeconds(0.3);
    EXPECT_FALSE(animator);
}

}  // namespace
