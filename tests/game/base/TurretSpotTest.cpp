#include <array>

#include "PopupSight.h"
#include "TurretFixture.h"
#include "content/base/BaseSquares.h"
#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/SignFader.h"
#include "game/base/turrets/TurretInteractPopUpController.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/core/economy/CurrencyManager.h"

namespace {

class TurretSpots : public TurretFixture {
protected:
    static int Wood() { return RootManager::currencyManager->GetCurrency(CurrencyType::ChapterResource); }
    static Ref<TurretInteractPopUpController> Popup() { return Hero().interactor->currentTurretInteract; }
    /// The player's hit-point bar, as the survey gives rectangles.
    static Rect Bar() {
        const HpGauge& gauge = *HeroBar().gauge;
        const View view = Camera::Main()->GetView();
        const Rect rect =
            ScreenMapping(view.viewProjection, gauge.PoseIn(view)).ToScreen({-gauge.size / 2.0f, gauge.size / 2.0f});
        const float height = Service<Screen>().size.y;
        return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
    }

    TurretSpawner& StepOnNewSpot(int wood) {
        LaunchIntoRun();
        // In the infinite wave so much wood would first take the camera to the first zone.
        PlayerPreferences::Instance().InGameTutorialSeen();
        RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, wood - Wood());
        SetMultipliersToOne();
        TurretSpawner& spot = AddSpot(TurretType::Bullet, 45);
        Hero().node().SetPosition(site);
        RunSeconds(2);
        return spot;
    }

    void Tap(std::string_view text) {
        Fingers(game).Tap(TapPointOfText(text));
        RunSeconds(0.5);
    }

    /// What the screen shows once the player has stood at `offset` from `place` for a moment.
    UiSurvey SurveyWithThePlayerAt(const Vec3& place, const Vec3& offset) {
        Hero().node().SetPosition(place + offset);
        RunSeconds(0.6);
        return UiSurvey::Take();
    }

    static auto Seen(const UiSurvey& survey, const Node& node) {
        return std::ranges::find(survey.labels, &node, [](const auto& label) { return label.node.Get(); });
    }
};

TEST_F(TurretSpots, ThePopupSellsThreeLevelsAndShowsWhatEachAdds) {
    TurretSpawner& spot = StepOnNewSpot(2380);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->title->Text(), "Bullet Turret");
    EXPECT_EQ(Popup()->currentStats->Text(), "4\n34\n7");
    EXPECT_FALSE(Popup()->nextLevelStatDiff->IsLive());

    Tap("Buy");
    EXPECT_EQ(Wood(), 1880);
    EXPECT_NEAR(spot.turret->node().EulerAngles().y, 45, 0.01f);
    EXPECT_GT(Distance(Hero().node().Position(), site), 2);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->nextLevelStatDiff->Text(), "+4\n+8\n+2");
    EXPECT_EQ(Popup()->price->Text(), "750");

    Tap("Upgrade");
    EXPECT_EQ(spot.rangeIndicator->LocalScale().x, 19);
    EXPECT_EQ(Popup()->price->Text(), "1130");
    Tap("Upgrade");
    EXPECT_EQ(Wood(), 0);
    EXPECT_EQ(spot.turret->turretLevel, 3);
    EXPECT_EQ(spot.node().FindAllInChildren<Turret>().size(), 1u);
    EXPECT_TRUE(Popup()->buttonMax->IsActive());
    EXPECT_FALSE(Popup()->price->IsLive());
}

TEST_F(TurretSpots, ThePopupStaysBetweenTheTopPanelAndThePlayersHitPoints) {
    LaunchIntoRun();
    AddSpot(TurretType::Bullet);
    // The skills of a long run fill more than a row at the icons' own size; a narrow phone's screen is taller, and on
    // a short one the popup reaches up into the skills' row. Skills only add up, so the table runs from few to many.
    const std::array<std::pair<Vec2, int>, 5> cases{{{Vec2(600, 1200), 1},
                                                     {Vec2(600, 1066), 1},
                                                     {Vec2(600, 1200), 24},
                                                     {Vec2(390, 844), 24},
                                                     {Vec2(600, 1066), 24}}};
    for (const auto& [size, skills] : cases) {
        Service<Screen>().size = size;
        while (std::ssize(Gameplay().upgradeUi->collectedUpgrades) < skills)
            Gameplay().upgradeUi->UpgradeLevelUp(UpgradeType::Dmg);
        // The camera follows the player, so the popup over the spot moves the other way as he steps about on it.
        for (const float ahead : {-1.2f, 0.f, 1.2f}) {
            SCOPED_TRACE(testing::Message()
                         << size.x << "x" << size.y << ", " << skills << " skills, " << ahead << " ahead");
            Hero().node().SetPosition(site - Vec3(0, 0, 6));
            RunSeconds(1);
            // Off the spot, the skills show.
            ASSERT_EQ(std::ssize(UiSurvey::LocateAll("SkillIcon")), skills);
            Hero().node().SetPosition(site + Vec3(0, 0, ahead));
            RunSeconds(2);
            ASSERT_TRUE(Popup());

            const UiSurvey survey = UiSurvey::Take();
            const Node& hpText = Hero().actor->hpBarController->hpText->node();
            const auto hp =
                std::ranges::find(survey.labels, &hpText, [](const auto& label) { return label.node.Get(); });
            ASSERT_NE(hp, survey.labels.end());
            const std::optional<Rect> popup = UiSurvey::Locate("Panel");
            ASSERT_TRUE(popup);
            EXPECT_LT(popup->max.y, hp->rect.min.y);
            for (const Rect& icon : UiSurvey::LocateAll("SkillIcon")) EXPECT_GT(popup->min.y, icon.max.y);
        }
    }
}

// On a narrow phone and on a tall one, the popup is as large as the game's other world popups and reads as they do,
// empty and built.
TEST_F(TurretSpots, ThePopupIsFullSizedAndReadsOnEveryPhone) {
    for (const Vec2& size : {Vec2(390, 844), Vec2(1170, 2532)}) {
        game.Quit();
        game.settings.screenSize = size;
        StepOnNewSpot(5000);
        for (const std::string_view state : {"empty", "built"}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, state));
            ASSERT_TRUE(Popup());
            PopupSight::Expect(*Popup(), PopupSight::fullHeight);
            if (state == "empty") Tap("Buy");
        }
    }
}

// The price alone turns red; the button that would do nothing looks it too, and a new look at the offer with enough
// wood finds it live.
TEST_F(TurretSpots, AnOfferThatCannotBePaidGreysItsButton) {
    StepOnNewSpot(499);
    for (const bool canPay : {false, true}) {
        ASSERT_TRUE(Popup()) << canPay;
        const Button& button = *Popup()->button;
        EXPECT_EQ(button.IsInteractable(), canPay);
        EXPECT_EQ(button.node().Get<Image>().Grayscale(), canPay ? 0 : 1) << canPay;

        Hero().node().SetPosition({});
        RunSeconds(1);
        RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, 1);
        Hero().node().SetPosition(site);
        RunSeconds(2);
    }
}

TEST_F(TurretSpots, NothingIsSoldOnCreditAndOnlyABuiltSpotStaysForTheWave) {
    TurretSpawner& empty = StepOnNewSpot(499);
    // Greyed out, and tapped all the same.
    const UiSurvey survey = UiSurvey::Take();
    const Node* button = &Popup()->button->node();
    const auto buy = std::ranges::find(survey.buttons, button, [](const auto& seen) { return seen.node.Get(); });
    ASSERT_NE(buy, survey.buttons.end());
    Fingers(game).Tap(buy->touchRect.Center());
    RunSeconds(0.5);
    EXPECT_FALSE(empty.isBought);
    EXPECT_EQ(Wood(), 499);

    Hero().node().SetPosition({});
    TurretSpawner& built = AddSpot(TurretType::Laser);
    RunFrames(3);
    built.Bought(1, false);
    Gameplay().OnWaveStart();
    EXPECT_FALSE(empty.IsLive());
    EXPECT_TRUE(built.turret->IsLive());
}

// What was paid down to the last piece of wood is there on the next launch: the turret at its level, the stars, the
// upgrade label in place of the name, and the turret stays for the wave.
TEST_F(TurretSpots, ABoughtSpotComesBackFromTheSaveAsItWasLeft) {
    static constexpr int laserSpot = 3;
    const auto spot = [] {
        return *std::ranges::find(Gameplay().turretSpawners, laserSpot, [](const auto& each) { return each->uid; });
    };
    PutProgress({.level = 2, .resource = 1250, .expandZones = NewSharedList(std::vector{101, 102, 103})});
    LaunchIntoRun();
    SetMultipliersToOne();
    Hero().node().SetPosition(spot()->node().Position());
    RunSeconds(1);
    Tap("Buy");
    Tap("Upgrade");
    EXPECT_EQ(Wood(), 0);

    RestartIntoRun();
    const TurretSpawner& restored = *spot();
    ASSERT_TRUE(restored.turret);
    EXPECT_EQ(restored.turret->turretLevel, 2);
    std::vector<std::string_view> stars;
    std::ranges::transform(restored.stars, std::back_inserter(stars),
                           [](const Ref<SpriteRenderer>& star) { return star->sprite.Name(); });
    EXPECT_EQ(stars, (std::vector<std::string_view>{"star-full", "star-full", "star-empty"}));
    EXPECT_FALSE(restored.title->IsLive());
    EXPECT_TRUE(restored.upgradeInteract->IsLive());
    EXPECT_FALSE(restored.rangeIndicator->IsActive());

    Gameplay().OnWaveStart();
    EXPECT_TRUE(restored.turret->IsLive());
    EXPECT_FALSE(restored.upgradeInteract->IsLive());
}

TEST_F(TurretSpots, ACaptionFadesOnlyWhileItWouldHideThePlayer) {
    LaunchIntoRun();
    // A caption of the base that has no other place, as those of the offers.
    const Template offer("Offer", [](Node& root) { AddSign(root.AddChild("Label", site), "Hire Soldier"); });
    const WorldText& caption = *Instantiate(offer, {.parent = Gameplay().world.Get()}).FindInChildren<WorldText>();
    const auto alphaWithPlayerAt = [&](Vec3 offset) {
        Hero().node().SetPosition(caption.node().Position() + offset);
        RunSeconds(0.3);
        return caption.Alpha();
    };
    EXPECT_LT(alphaWithPlayerAt({0, 0, -2}), 0.5f);
    EXPECT_EQ(alphaWithPlayerAt({5, 0, -2}), 1);
}

// South of a spot the player's figure and his bar stand in front of its name, which then moves beyond the square, where
// it is read whole; elsewhere it keeps its place.
TEST_F(TurretSpots, ASpotsNameIsReadWholeWhereverThePlayerStandsOffTheSpot) {
    LaunchIntoRun();
    TurretSpawner& spot = AddSpot(TurretType::Minigun);
    RunFrames(2);
    const Vec3 home = spot.title->node().Position();
    const struct {
        Vec3 offset;
        bool moves;
    } cases[] = {{{0, 0, -2}, true},     {{0, 0, -3.6f}, true}, {{1.5f, 0, -3.6f}, true}, {{0, 0, -5}, true},
                 {{5, 0, -3.6f}, false}, {{0, 0, -9}, false},   {{0, 0, 6}, false},       {{-4, 0, 0}, false}};
    for (const auto& [offset, moves] : cases) {
        SCOPED_TRACE(testing::Message() << "the player at " << offset.x << ", " << offset.z);
        const UiSurvey survey = SurveyWithThePlayerAt(home, offset);
        const auto name = Seen(survey, spot.title->node());
        ASSERT_NE(name, survey.labels.end());
        EXPECT_EQ(spot.title->Alpha(), 1);
        EXPECT_TRUE(name->rect.Intersection(Bar()).IsEmpty());
        EXPECT_EQ(Distance(spot.title->node().Position(), home) > 1, moves);
    }
}

// Beyond a spot may lie the caption of another square, as an offer's in the zone behind it. The spot's name does not
// move over that one, where the two would read as one.
TEST_F(TurretSpots, ASpotsNameKeepsOffTheCaptionOfTheSquareBeyond) {
    LaunchIntoRun();
    TurretSpawner& spot = AddSpot(TurretType::Minigun);
    // Its name stands where this spot's would move to.
    constexpr Vec3 beyond{0, 0, turretSpotSize + 1.7f};
    const Ref<WorldText> nextName = AddSpot(TurretType::Rocket, 0, site + beyond, 901).title;
    RunFrames(2);
    const Vec3 home = spot.title->node().Position();
    for (const Vec3& offset : {Vec3{0, 0, -2}, Vec3{0, 0, -3.6f}}) {
        SCOPED_TRACE(testing::Message() << "the player at " << offset.x << ", " << offset.z);
        const UiSurvey survey = SurveyWithThePlayerAt(home, offset);
        const auto name = Seen(survey, spot.title->node()), other = Seen(survey, nextName->node());
        ASSERT_NE(name, survey.labels.end());
        ASSERT_NE(other, survey.labels.end());
        EXPECT_TRUE(name->rect.Intersection(other->rect).IsEmpty()) << name->text << " over " << other->text;
    }
}

// In the infinite wave a spot that the player cannot pay for is dimmed, its name with it, until he can pay.
TEST_F(TurretSpots, AnUnaffordableSpotsNameStaysDimmedWhileNothingHidesIt) {
    LaunchIntoRun();
    TurretSpawner& spot = AddSpot(TurretType::Bullet);
    Hero().node().SetPosition(spot.title->node().Position() + Vec3{0, 0, 6});
    for (const auto& [affordable, alpha] : {std::pair{false, 0.3f}, {true, 1.0f}, {false, 0.3f}}) {
        spot.InteractSquareVisuals(affordable);
        RunSeconds(0.5);
        EXPECT_NEAR(spot.title->Alpha(), alpha, 0.01f) << (affordable ? "affordable" : "unaffordable");
    }
}

TEST_F(TurretSpots, InTheInfiniteWaveThePopupHoldsTheGameUntilItIsClosed) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    TurretSpawner& spot = StepOnNewSpot(500);
    ASSERT_TRUE(GameplayManager::isGamePaused());
    Tap("Buy");
    EXPECT_TRUE(spot.turret);

    Popup()->closeButton->Click();
    RunFrames(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_FALSE(spot.rangeIndicator->IsActive());
}

}  // namespace
