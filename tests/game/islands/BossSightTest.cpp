#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "content/base/BaseLayout.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/island/Island.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/combat/HPBarController.h"
#include "game/combat/widgets/AmmoDisplayController.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/menus/bosses/BossPopUp.h"
#include "game/run/CameraManager.h"
#include "game/run/Level.h"
#include "game/run/waves/WaveRules.h"
#include "game/ui/hud/TopPanelController.h"
#include "support/RunTest.h"
#include "support/ScreenExtent.h"

namespace {

/// What the top of a run's screen lays over the world: the pause button, the counters and the wave's plate, and while a
/// boss comes, the banner that announces it.
constexpr std::string_view panels[] = {"PauseButton", "RunChapterResourceCounter", "RunGoldCounter",
                                       "RunPremiumCounter", "WaveBar"};
constexpr std::string_view banner = "Sheet";
/// The authored shape, the widest of phones and a tall one.
constexpr Vec2 screens[] = {{600, 1200}, {1080, 1920}, {390, 844}};

constexpr std::string_view gainedIcon = "SkillIcon";
/// A boss's facing and pose at its spot follow the wall that it makes for and the attack that it picks, so it is seen
/// in as many fights as it takes to meet its widest reach.
constexpr int fights = 16;
/// The banner's closing, and a boss that stays at its spot for a while.
constexpr float bannerSeconds = 1;
constexpr float holdSeconds = 2;

/// Between the boss and the walls of the whole base, or whatever stands about.
constexpr float berth = 1;
constexpr float sampleSeconds = 0.2f;
/// Longer than any boss's rise. A rise throws the boss about quickly: a leap in lasts half a second.
constexpr float riseSeconds = 4;
constexpr float riseSampleSeconds = 0.05f;

/// Around a body's collider, in pixels from the top left.
Rect OnScreen(const Node& body) {
    ScreenExtent extent;
    extent.See(body.Get<Collider>().WorldBounds());
    return extent.Seen();
}

/// Where the corners of what is drawn of a body fall in its pose of the moment, wings and arms spread as they are, in
/// pixels from the top left.
std::vector<Vec2> Silhouette(const Node& body) {
    std::vector<Vec2> points;
    const float height = Service<Screen>().size.y;
    for (const Ref<ModelRenderer>& renderer : body.FindAllInChildren<ModelRenderer>()) {
        Rig& rig = *renderer->GetRig();
        const std::span<const Mat4> joints = rig.JointMatrices();
        const Mat4 place = renderer->node().DrawMatrix();
        for (const MeshVertex& vertex : rig.GetModel()->mesh.vertices) {
            const Vec3 pixel =
                Camera::Main()->WorldToScreen(Vec3(place * joints[vertex.joint] * Vec4(vertex.position, 1)));
            points.emplace_back(pixel.x, height - pixel.y);
        }
    }
    return points;
}

/// How many of the points lie inside the rectangle.
int CountWithin(std::span<const Vec2> points, const Rect& rect) {
    return static_cast<int>(std::ranges::count_if(points, [&](Vec2 point) { return rect.Contains(point); }));
}

/// The parameter is the chapter.
class BossSight : public RunTest, public testing::WithParamInterface<int> {
protected:
    std::string LevelName() const { return "Chapter" + std::to_string(GetParam()); }

    BaseLayout Base() const {
        const std::string name = LevelName();
        return BaseLayout::Parse((*Islands().Source().Find(name))["base"], *Islands().Find(name));
    }

    /// In the break before the last wave, with all the ground bought and those upgrades gained, at the start point.
    void LaunchBeforeTheBoss(Vec2 screen, std::span<const UpgradeType> upgrades = {}, std::uint64_t seed = 1) {
        PutPlayerWhoHasReached(GetParam(), screen);
        game.settings.seed = seed;
        ChapterProgress progress{.chapter = GetParam(), .level = std::numeric_limits<int>::max()};
        for (const BaseLayout::Zone& zone : Base().zones) progress.expandZones->push_back(zone.id);
        progress.upgrades->assign(upgrades.begin(), upgrades.end());
        PutProgress(progress);
        Launch();
        ASSERT_TRUE(game.RunUntil(1, [] { return bool(Gameplay().player); }));
        RunFrames(5);
        crates.clear();
        for (const Ref<CharActor>& prop : Gameplay().enemies) crates.push_back(ToGround(prop->node().Position()));
        LaunchIntoRun();
        ASSERT_EQ(Levels().currentLevel, Levels().currentMaxWaveCount());
    }

    /// In the infinite wave the fight goes on, and some of those listed are already gone.
    static Enemy* Boss() {
        for (const Ref<CharActor>& actor : Gameplay().enemies) {
            if (actor && actor->enemy && actor->enemy->isInGameBoss) return actor->enemy.Get();
        }
        return nullptr;
    }

    /// Follows the boss's rise to its end: all of it stays on the screen, and none of it is drawn behind the panels at
    /// the top or the banner. Says whether the banner was up at any moment of the rise.
    bool ExpectTheRiseInSight(const Ref<Enemy>& boss, Vec2 screen) {
        const Rect whole{{0, 0}, screen};
        bool isBannerSeen = false;
        for (int sample = 0; boss && boss->isInSpawnAnim; ++sample) {
            SCOPED_TRACE(fmt::format("at {} s", sample * riseSampleSeconds));
            if (sample * riseSampleSeconds >= riseSeconds) {
                ADD_FAILURE() << "the rise lasts longer than " << riseSeconds << " s";
                break;
            }
            const std::vector<Vec2> drawn = Silhouette(boss->node());
            EXPECT_EQ(CountWithin(drawn, whole), std::ssize(drawn));
            for (const std::string_view panel : panels) {
                for (const Rect& part : UiSurvey::LocateAll(panel)) EXPECT_EQ(CountWithin(drawn, part), 0) << panel;
            }
            for (const Rect& part : UiSurvey::LocateAll(banner)) {
                EXPECT_EQ(CountWithin(drawn, part), 0) << banner;
                isBannerSeen = true;
            }
            RunSeconds(riseSampleSeconds);
        }
        return isBannerSeen;
    }

    /// Where the level's crates and barrels stand, before the run clears them away.
    std::vector<Vec2> crates;
};

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

TEST_P(BossSight, TheBossRisesOnOpenGroundBeyondTheWholeBase) {
    LaunchBeforeTheBoss(screens[0]);
    const GridMap& map = Gameplay().grid->Map();
    // The island's own boss and the next island's, which the infinite wave brings.
    for (const int ahead : {0, 1}) {
        SCOPED_TRACE(fmt::format("{} chapters ahead", ahead));
        const Vec2 spot = ToGround(Gameplay().levelSettings->BossPlaceFor(ahead).spot);
        EXPECT_TRUE(map.HasGroundAt(spot));
        EXPECT_FALSE(map.IsNearObstacle(spot, Enemy::widestRadius + berth));
        for (const BaseLayout::Zone& zone : Base().zones) {
            const Vec2 nearest = glm::clamp(spot, zone.area.min, zone.area.max);
            EXPECT_GT(Distance(spot, nearest), Enemy::widestRadius + berth) << "zone " << zone.id;
        }
        for (const Vec2& crate : crates) EXPECT_GT(Distance(spot, crate), 2 * Enemy::widestRadius + berth);
    }
}

// The player who waits at the start point for the boss sees all of it as it rises: every part of it, as the rise
// throws it about, stays on the screen, and nothing at the top stands in front of it, neither the panels that stay nor
// the banner that announces it.
TEST_P(BossSight, ThePlayerAtTheStartPointSeesTheBossRiseWhole) {
    for (const Vec2& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchBeforeTheBoss(screen);
        Waves().StartWave();
        ASSERT_TRUE(game.RunUntil(2, [] { return Boss() != nullptr; }));
        EXPECT_TRUE(ExpectTheRiseInSight(Boss(), screen));
    }
}

// In the infinite wave a boss rises in the midst of the fight, perhaps just after an upgrade was picked, whose news the
// banner shows on as many lines as it needs. Each boss of the chapter's schedule, the next island's too, rises whole on
// the screen before the player at the start point, behind none of the panels at the top and not even the tallest of
// those banners, and the news is back once it has risen.
TEST_P(BossSight, ABossOfTheInfiniteWaveRisesInSightBesideALongBanner) {
    for (const Vec2& screen : screens) {
        PutPlayerWhoHasReached(GetParam(), screen);
        Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
        PutProgress({.chapter = GetParam()});
        LaunchIntoRun();
        Gui().ClosePopups();
        Hero().attacker->SetEnabled(false);
        HeroBar().SetMaxHp(1e9f);
        TopPanelController& panel = *Gui().topPanelController;
        const UpgradeUIController& upgrades = *Gameplay().upgradeUi;
        // The longest news, whose banner hangs lowest.
        std::pair<std::string, std::string> longest;
        for (const SkillSetting& skill : upgrades.skillSettings) {
            std::string description = upgrades.DescriptionFromType(skill.skillType);
            if (description.size() > longest.second.size()) longest = {skill.skillName, std::move(description)};
        }
        std::vector<int> bossesAhead;
        for (const InfiniteWaveEvent& event : Waves().infiniteWaveSettings.events) {
            if (event.eventType == InfiniteWaveEventType::MiniBoss) bossesAhead.push_back(event.eventDuration);
        }
        ASSERT_FALSE(bossesAhead.empty());
        const WavePlace place{Levels().currentChapter, Levels().currentLevel, Waves().maxWave};
        panel.topNotificationDuration = riseSeconds + bannerSeconds;
        for (const int ahead : bossesAhead) {
            const std::string_view name = place.BossName(ahead);
            SCOPED_TRACE(fmt::format("{}x{}, {} beside \"{}\"", screen.x, screen.y, name, longest.second));
            panel.TopNotification(longest.first, longest.second);
            RunSeconds(bannerSeconds);
            Waves().SpawnInGameBoss(name, std::nullopt, ahead);
            ASSERT_TRUE(game.RunUntil(2, [] { return Boss() != nullptr; }));
            const Ref<Enemy> boss = Boss();
            ExpectTheRiseInSight(boss, screen);
            RunSeconds(bannerSeconds);
            EXPECT_FALSE(UiSurvey::LocateAll(banner).empty()) << "the news is back once the boss has risen";
            if (boss) Destroy(boss->node());
            RunSeconds(panel.topNotificationDuration + bannerSeconds);
        }
    }
}

// Once the banner has closed, a boss that stands at its spot, as one does while it attacks from there, is wholly on the
// screen and in sight: neither the panels at the top nor the icons of what the run has gained, which come back under
// the wave's plate, cover any of it, wings and arms spread as its pose of the moment has them. A long run has many
// icons. It holds in every fight that the chances bring.
TEST_P(BossSight, ABossAtItsSpotIsInFullSightOfThePlayer) {
    for (const Vec2& screen : screens) {
        for (int seed = 1; seed <= fights; ++seed) {
            SCOPED_TRACE(fmt::format("{}x{}, fight {}", screen.x, screen.y, seed));
            LaunchBeforeTheBoss(screen, longRunUpgrades, seed);
            Waves().StartWave();
            ASSERT_TRUE(game.RunUntil(2, [] { return Boss() != nullptr; }));
            const Ref<Enemy> boss = Boss();
            const TopPanelController& panel = *Gui().topPanelController;
            ASSERT_TRUE(game.RunUntil(riseSeconds + panel.topNotificationDuration + bannerSeconds, [&] {
                return !boss->isInSpawnAnim && panel.gainedCarrier->IsActive() && UiSurvey::LocateAll(banner).empty();
            }));
            const Vec3 spot = Gameplay().levelSettings->bossSpot->Position();
            const Rect whole{{0, 0}, screen};
            for (float held = 0; held < holdSeconds; held += sampleSeconds) {
                SCOPED_TRACE(fmt::format("at {} s", held));
                ASSERT_TRUE(boss);
                boss->node().SetPosition(WithY(spot, boss->node().Position().y));
                RunFrames(1);
                const std::vector<Vec2> drawn = Silhouette(boss->node());
                EXPECT_EQ(CountWithin(drawn, whole), std::ssize(drawn));
                for (const std::string_view name : panels) {
                    for (const Rect& part : UiSurvey::LocateAll(name)) EXPECT_EQ(CountWithin(drawn, part), 0) << name;
                }
                const std::vector<Rect> icons = UiSurvey::LocateAll(gainedIcon);
                ASSERT_GE(std::ssize(icons), std::ssize(longRunUpgrades) - 2);
                for (const Rect& icon : icons) EXPECT_EQ(CountWithin(drawn, icon), 0) << gainedIcon;
                RunSeconds(sampleSeconds);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, BossSight, testing::Range(1, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());

namespace {

/// The intro's last moments last half a second.
constexpr float introSampleSeconds = 0.1f;
/// What a boss level says as its fight begins.
constexpr std::string_view openingWords[] = {"Kill the Boss, or die!", "You have 01:00!"};

Enemy* LevelBoss() {
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        if (actor->enemy && actor->enemy->isBoss) return actor->enemy.Get();
    }
    return nullptr;
}

Node* Intro() {
    for (Node* child : Gui().overlayCanvas->node().Children()) {
        if (child->Find<BossPopUp>()) return child;
    }
    return nullptr;
}

}  // namespace

/// From the shortest of phones through the authored shape to those 2.2 to 2.4 times as tall as wide.
constexpr Vec2 introScreens[] = {{320, 568}, {600, 1200},  {390, 844},  {390, 858},
                                 {360, 800}, {1080, 2400}, {1440, 3200}};

/// Whether the rectangle of a widget, turned as it may be, holds that point of the canvases' space.
bool Holds(const Image& widget, Vec3 point) {
    return UiRect::Of(widget.node()).LocalRect().Contains(Vec2(widget.node().InverseTransformPoint(point)));
}

/// Each boss level in turn, on each shape of phone.
class BossLevelSight : public RunTest {
protected:
    /// Starts the level and hands over a few frames later, as its intro begins.
    void InEachBossLevel(const std::function<void()>& check, std::span<const Vec2> shapes = screens) {
        for (const Vec2& screen : shapes) {
            game.Quit();
            game.settings.screenSize = screen;
            LaunchIntoRun();
            for (int level = 1; level <= std::ssize(Gui().bossLevels); ++level) {
                SCOPED_TRACE(fmt::format("{}x{}, boss level {}", screen.x, screen.y, level));
                Levels().StartBossLevel(level);
                RunFrames(3);
                check();
            }
        }
    }
};

// In the intro's last moments the run's panels are back, with the words that open the fight, while the camera returns
// to the soldier. Where they meet the boss's name and title, they stand in front.
TEST_F(BossLevelSight, TheOpeningWordsStandInFrontOfTheIntroAsItEnds) {
    int meetings = 0;
    InEachBossLevel([&] {
        ASSERT_TRUE(game.RunUntil(10, [] { return Intro() && Gui().mainCanvas->IsEnabled(); }));
        for (Node* intro = Intro(); intro; RunSeconds(introSampleSeconds), intro = Intro()) {
            const std::vector<UiSurvey::SeenLabel> labels = UiSurvey::Take().labels;
            for (auto word = labels.begin(); word != labels.end(); ++word) {
                if (std::ranges::find(openingWords, word->text) == std::end(openingWords)) continue;
                for (auto other = labels.begin(); other != labels.end(); ++other) {
                    if (!other->node->IsWithin(*intro) || !Overlap(word->rect, other->rect)) continue;
                    ++meetings;
                    EXPECT_LT(other, word) << word->text << " behind " << other->text;
                }
            }
        }
    });
    EXPECT_GT(meetings, 0);
}

// Once the camera has come back from the boss to the soldier, the words that open the fight cover neither of them.
TEST_F(BossLevelSight, TheOpeningWordsLeaveTheBossAndTheSoldierInSight) {
    InEachBossLevel([&] {
        ASSERT_TRUE(game.RunUntil(10, [] { return Gameplay().IsInGame(); }));
        RunSeconds(RootManager::cameraManager->Camera(CameraState::Default).blendSeconds);
        int samples = 0;
        for (;; RunSeconds(sampleSeconds)) {
            const Ref<Enemy> boss = LevelBoss();
            ASSERT_TRUE(boss);
            const Rect bossSeen = OnScreen(boss->node()), soldierSeen = OnScreen(Hero().node());
            bool isSaid = false;
            for (const UiSurvey::SeenLabel& label : UiSurvey::Take().labels) {
                if (std::ranges::find(openingWords, label.text) == std::end(openingWords)) continue;
                isSaid = true;
                EXPECT_FALSE(Overlap(label.rect, bossSeen)) << label.text << ", the boss";
                EXPECT_FALSE(Overlap(label.rect, soldierSeen)) << label.text << ", the soldier";
            }
            if (!isSaid) break;
            ++samples;
        }
        EXPECT_GT(samples, 0);
    });
}

// While the intro tells the boss's name, the soldier below the boss is out of the way: neither his hit-point bar nor
// the number of his dial peeks over its banner, on any shape, and both are back as the fight begins.
TEST_F(BossLevelSight, TheSoldiersBarAndDialStayOutOfTheIntrosWay) {
    const auto seenCorners = [](const WorldDrawable& drawable, Rect extent) {
        const View view = Camera::Main()->GetView();
        const Mat4 pose = drawable.PoseIn(view);
        std::vector<Vec3> corners;
        for (const Vec2& corner :
             {extent.min, extent.max, Vec2(extent.min.x, extent.max.y), Vec2(extent.max.x, extent.min.y)}) {
            corners.push_back(canvasSpace::Covering(Vec3(pose * Vec4(corner, 0, 1))));
        }
        return corners;
    };
    InEachBossLevel(
        [&] {
            const Ref<BossPopUp> intro = Intro()->Find<BossPopUp>();
            ASSERT_TRUE(game.RunUntil(10, [&] { return intro->bossTitle->Text() == intro->bTitle; }));
            ASSERT_FALSE(Gui().mainCanvas->IsEnabled());
            HpGauge& bar = *HeroBar().gauge;
            WorldText& ammo = *Hero().ammoDisplay->ammo;
            const std::pair<const WorldDrawable*, Rect> widgets[] = {{&bar, {-bar.size / 2.0f, bar.size / 2.0f}},
                                                                     {&ammo, ammo.Extent()}};
            for (const auto& [widget, extent] : widgets) {
                if (!widget->IsLive()) continue;
                for (const Vec3& corner : seenCorners(*widget, extent)) {
                    EXPECT_TRUE(Holds(*intro->stripe1, corner) || Holds(*intro->stripe2, corner))
                        << widget->node().name << "'s corner at " << corner.x << ", " << corner.y;
                }
            }
            ASSERT_TRUE(game.RunUntil(10, [] { return Intro() == nullptr; }));
            EXPECT_TRUE(bar.IsLive());
            EXPECT_TRUE(ammo.IsLive());
        },
        introScreens);
}
