#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/run/FloatingText.h"
#include "game/run/loot/CoinMagnetController.h"
#include "game/run/loot/CollectibleController.h"
#include "game/run/loot/GroundInteractableController.h"
#include "game/run/loot/LootController.h"
#include "game/run/loot/SupplyDropController.h"
#include "game/ui/GUIManager.h"
#include "support/RunTest.h"

using enum ItemQuality;
using LootRollTest = EngineTest;

namespace {

class PickupTest : public RunTest {
protected:
    void SetUp() override {
        LaunchIntoRun();
        Magnet().shouldAbsorbEverywhere = false;
    }

    static CoinMagnetController& Magnet() { return *Hero().coinMagnet; }
    static int Wood() { return RootManager::currencyManager->GetCurrency(CurrencyType::ChapterResource); }

    void GoTo(Vec3 position, double seconds = 0.2) {
        Hero().node().SetPosition(position);
        RunSeconds(seconds);
    }

    static constexpr Vec3 away{0, 0, 20};
};

}  // namespace

TEST_F(LootRollTest, QualitiesFollowTheirWeightsWithinWhatTheChapterAllows) {
    const struct {
        int chapter;
        std::vector<ItemQuality> offered;
        std::array<double, 5> weights;
    } cases[] = {{2, {}, {1.5, 0.5, 0.04, 0, 0}},
                 {3, {}, {1.5, 0.5, 0.04, 0.02, 0.01}},
                 {4, {}, {1.5, 0.5, 0.04, 0.02, 0.01}},
                 {5, {}, {0, 0.5, 0.04, 0.02, 0.01}},
                 {2, {Rare, Epic, Legendary}, {0, 0.5, 0.04, 0, 0}},
                 {1, {Unique}, {1, 0, 0, 0, 0}}};
    constexpr int rolls = 20000;
    for (const auto& [chapter, offered, weights] : cases) {
        std::array<int, 5> counts{};
        for (int i = 0; i < rolls; ++i)
            ++counts[static_cast<int>(LootController::GetLoot({}, chapter, offered).quality)];
        const double total = weights[0] + weights[1] + weights[2] + weights[3] + weights[4];
        for (int quality = 0; quality < 5; ++quality) {
            const double expected = rolls * weights[quality] / total;
            EXPECT_NEAR(counts[quality], expected, 4 * std::sqrt(expected)) << chapter << ": " << quality;
        }
    }
}

TEST_F(LootRollTest, AThirdOfThePriceDropsThreeTimesAsOften) {
    const ItemPresentable dear{.uid = 1, .price = 300}, cheap{.uid = 2, .price = 100};
    int cheapCount = 0;
    for (int i = 0; i < 4000; ++i) cheapCount += LootController::GetLoot({&dear, &cheap}, 1).uid == cheap.uid;
    EXPECT_NEAR(cheapCount, 3000, 120);
}

TEST_F(PickupTest, CurrencyLiesUntilThePlayerComesAndIsCreditedOnceAlsoFromThePool) {
    const int before = Wood();
    for (int round = 0; round < 2; ++round) {
        GoTo({});
        Gameplay().SpawnCurrency(CurrencyType::ChapterResource, away, 3, 1);
        RunSeconds(4);
        EXPECT_EQ(Wood(), before + round * 60);
        GoTo(away + Vec3(0, 0, 2));
        // It follows a player who has moved on.
        GoTo({10, 0, 10}, 1.5);
        EXPECT_EQ(Wood(), before + round * 60 + 60);
    }
}

TEST_F(PickupTest, AnEnlargedMagnetFetchesEverythingAndShrinksBackAfterOverlappingCalls) {
    Gameplay().SpawnCurrency(CurrencyType::Gold, away, 2);
    Gameplay().SpawnLoot(away, ItemType::Boots);
    RunSeconds(3);
    const Vec3 size = Magnet().node().Get<Collider>().Shape().size;
    Magnet().IncreaseSize(1);
    RunSeconds(0.5);
    Magnet().IncreaseSize(1);
    RunSeconds(1.5);
    EXPECT_EQ(Gameplay().collectedCoins, 10);
    ASSERT_EQ(Gameplay().collectedItems->size(), 1);
    EXPECT_EQ(Gameplay().world->FindInChildren<LootController>(), nullptr);
    EXPECT_EQ(Magnet().node().Get<Collider>().Shape().size, size);
}

TEST_F(PickupTest, EveryItemCanBeShownAndGroundLootIsGivenOnce) {
    for (const ItemType type : EnumValues<ItemType>()) {
        for (const ItemPresentable* row : LootController::RowsOf(type))
            Gameplay().SpawnLoot(row->uid, type, Unique, away);
    }
    auto& loot = Gameplay().Spawn("Loot", away).Get<LootController>();
    loot.isGroundLoot = true;
    loot.groundWeaponType = WeaponType::DualSmg;
    loot.groundItemQuality = Epic;
    RunFrames(2);
    EXPECT_EQ(loot.lootText->Text(), "Epic Dual " + loot.name);
    EXPECT_EQ(loot.itemCarrier->ChildCount(), 2);

    loot.PickedUpBy();
    loot.PickedUpBy();
    RunFrames(1);
    EXPECT_EQ(Gameplay().collectedItems->size(), 1);
    EXPECT_FALSE(loot.itemCarrier);
}

TEST_F(PickupTest, ItemsThatArriveTogetherAreAnnouncedOnLinesOfTheirOwn) {
    const auto announce = [](int count) {
        for (int i = 0; i < count; ++i) Gameplay().LootText("Vest", {}, {}, false, Rare);
        std::set<float> heights;
        for (const auto& text : Gameplay().world->FindAllInChildren<FloatingText>())
            heights.insert(text->label->node().Position().y);
        return heights;
    };
    Gameplay().FloatTextOnPlayer("Level UP!", {});
    const auto first = announce(3);
    EXPECT_EQ(first.size(), 4);
    RunSeconds(2);
    EXPECT_NEAR(*announce(1).begin(), *first.begin(), 0.1f) << "the lowest line is free again";
}

// An item that falls up-field lies beyond the screen's top edge, and its name is pulled down onto the screen, below
// the run's panels. Two found there side by side are both read: one stands below the other.
TEST_F(PickupTest, TheNamesOfTwoItemsBeyondTheTopEdgeAreBothRead) {
    const std::vector<const ItemPresentable*> rows = LootController::RowsOf(ItemType::Vest);
    ASSERT_GE(rows.size(), 2);
    for (int i = 0; i < 2; ++i) Gameplay().SpawnLoot(rows[i]->uid, ItemType::Vest, i == 0 ? Common : Epic, away, true);
    RunSeconds(1.5);
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Service<Screen>().size;
    // Where the line through that pixel meets the height.
    const auto atHeight = [&](Vec2 pixel, float height) {
        const Vec3 near = camera.ScreenToWorld({pixel, 10}), far = camera.ScreenToWorld({pixel, 60});
        return near + (far - near) * ((height - near.y) / (far.y - near.y));
    };
    const std::vector<Ref<LootController>> found = Gameplay().world->FindAllInChildren<LootController>();
    ASSERT_EQ(found.size(), 2);
    // Their names' middles on the top edge, a little apart across it.
    const float across[] = {0.4f * screen.x, 0.55f * screen.x};
    for (int i = 0; i < 2; ++i) {
        Node& loot = found[i]->node();
        const Vec3 name = found[i]->lootText->node().Position();
        loot.SetPosition(atHeight({across[i], screen.y}, name.y) - (name - loot.Position()));
    }
    RunFrames(2);
    const auto labels = UiSurvey::Take().labels;
    std::vector<Rect> read;
    for (const Ref<LootController>& loot : found) {
        const auto name = std::ranges::find(labels, loot->lootText->Text(), &UiSurvey::SeenLabel::text);
        ASSERT_NE(name, labels.end()) << loot->lootText->Text();
        EXPECT_TRUE(name->rect.Intersection({{0, 0}, screen}).Size() == name->rect.Size()) << name->text;
        EXPECT_GT(name->rect.min.y, UiSurvey::Locate("WaveBar").value().max.y) << name->text;
        read.push_back(name->rect);
    }
    EXPECT_TRUE(read[0].Intersection(read[1]).IsEmpty()) << "one over the other";
}

/// Around the pixels that differ between the two pictures, from the top left; empty when none do.
Rect Difference(const Picture& one, const Picture& other) {
    constexpr float noticeable = 0.1f;
    Rect changed{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            const Vec4 step = glm::abs(one.At(x, y).ToVec4() - other.At(x, y).ToVec4());
            if (std::max({step.x, step.y, step.z}) <= noticeable) continue;
            changed.min = glm::min(changed.min, Vec2(x, y));
            changed.max = glm::max(changed.max, Vec2(x + 1, y + 1));
        }
    }
    return changed;
}

// A name too long for the screen keeps its start in sight, and the picture of the item stays just before it, on the
// screen, both while it pops in and once it has settled.
TEST_F(PickupTest, AFoundItemsPictureStaysBesideItsNameWhenThatIsPulledOntoTheScreen) {
    const ArmorPresentable& boots = *Gui().GetArmorPresentableFrom(302);
    const std::string name = boots.name + " of the Long Winter";
    Gameplay().LootText(name, boots.icon, Hero().node().Position(), false, Legendary);
    RunSeconds(0.4);
    for (int step = 0; step < 6; ++step) {
        RunSeconds(0.1);
        const auto texts = UiSurvey::Take().labels;
        const auto seen = std::ranges::find_if(texts, [&](const auto& text) { return text.text.ends_with(name); });
        ASSERT_NE(seen, texts.end());
        auto& label = seen->node->Get<WorldText>();
        const Picture withIcon = game.Shot();
        label.lead = {};
        const Rect icon = Difference(withIcon, game.Shot());
        label.lead = boots.icon;

        const Rect& letters = seen->rect;
        const std::string when = fmt::format("after {} tenths", step + 5);
        ASSERT_FALSE(icon.IsEmpty()) << when << ": the picture is seen";
        EXPECT_GT(icon.min.x, 0) << when;
        EXPECT_LT(icon.max.x, letters.min.x + 2) << when;
        EXPECT_GT(icon.max.x, letters.min.x - 0.2f * icon.Size().x) << when << ": just before it";
        EXPECT_TRUE(icon.min.y < letters.max.y && icon.max.y > letters.min.y) << when << ": beside it";
    }
}

TEST_F(PickupTest, TextsAboutThePlayerStartOverHisBarSoThatTheyNeverHideHim) {
    Hero().node().SetPosition({3, 0, 4});
    const float overBar = GameplayManager::PLAYER_BAR_HEIGHT;
    const auto lowestText = [] {
        float lowest = INFINITY;
        for (const auto& text : Gameplay().world->FindAllInChildren<FloatingText>())
            lowest = std::min(lowest, text->node().Position().y);
        return lowest;
    };
    const auto clear = [this] { RunSeconds(2); };

    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::Gold, 5);
    EXPECT_GT(lowestText(), overBar) << "a pickup";
    clear();
    Gameplay().FloatTextOnPlayer("Level UP!", {});
    EXPECT_GT(lowestText(), overBar) << "news";
    clear();
    Gameplay().LootText("Vest", {}, Hero().node().Position(), true, Rare);
    EXPECT_GT(lowestText(), overBar) << "a find";
    clear();
    Gameplay().FloatText({3, 0, 8}, "53", {});
    EXPECT_NEAR(lowestText(), 0, 0.01f) << "elsewhere a text starts where it is put";
}

TEST_F(PickupTest, CollectiblesAreUsedOnceAWaveAndHealingOnlyWhenNeeded) {
    const auto& pile = Gameplay().Spawn("ResourcePile", away).Get<CollectibleController>();
    const auto& heart = Gameplay().Spawn("HealthPickUp", {10, 0, 10}).Get<CollectibleController>();
    const int before = Wood();
    for (int visit = 0; visit < 3; ++visit) {
        GoTo(away);
        GoTo({10, 0, 10});
    }
    EXPECT_THAT(Wood() - before, testing::AllOf(testing::Ge(75), testing::Le(149)));
    EXPECT_FALSE(heart.isUsed);

    GoTo({});
    HeroBar().currentHp = 10;
    GoTo({10, 0, 10});
    EXPECT_FLOAT_EQ(HeroBar().currentHp, 10 + HeroBar().maxHp / 4);

    Waves().Start(Gameplay().OnWaveEnd());
    RunSeconds(3);
    EXPECT_FALSE(pile.isUsed);
    EXPECT_TRUE(pile.node().Child(0).IsActive());
}

TEST_F(PickupTest, AFieldHarmsOnlyTheOtherSide) {
    CharActor& zombie = *SpawnEnemy("ZombieEnemy1", away).actor;
    RunFrames(2);
    auto& field = Gameplay().world->AddChild("Field").Add<GroundInteractableController>();
    for (const bool isPlayers : {true, false}) {
        field.isOwnedByPlayerSide = isPlayers;
        field.type = isPlayers ? GroundInteractableType::FireField : GroundInteractableType::PoisonField;
        field.InteractedBy(zombie);
        field.InteractedBy(*Hero().actor);
    }
    EXPECT_THAT(zombie.activeEffects, testing::ElementsAre(BulletEffect::Fire));
    EXPECT_THAT(Hero().actor->activeEffects, testing::ElementsAre(BulletEffect::Poison));
}

TEST_F(PickupTest, ASupplyDropIsClaimedOnlyAfterItsLanding) {
    auto& drop = Gameplay().Spawn("SupplyDrop", away).Get<SupplyDropController>();
    drop.Fall(away);
    GoTo(away, 5.5);
    EXPECT_FALSE(drop.coll->IsEnabled());
    GoTo({}, 1);
    EXPECT_TRUE(drop.readyToClaim);
    GoTo(away);
    EXPECT_FALSE(drop.readyToClaim);
}
