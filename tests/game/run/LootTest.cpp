#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/run/FloatingText.h"
#include "game/run/loot/CoinMagnetController.h"
#include "game/run/loot/CollectibleController.h"
#include "game/run/loot/GroundInteractableController.h"
#include "game/run/loot/LootController.h"
#include "game/run/loot/SupplyDropController.h"
#include "game/run/waves/WaveController.h"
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

    /// Vests of different kinds, one on each place, landed there with their names shown.
    template <class... Places>
    std::vector<Ref<LootController>> DropItems(Places... places) {
        const std::vector<const ItemPresentable*> rows = LootController::RowsOf(ItemType::Vest);
        const Vec3 at[] = {places...};
        EXPECT_GE(rows.size(), std::size(at));
        for (std::size_t i = 0; i < std::size(at); ++i)
            Gameplay().SpawnLoot(rows[i]->uid, ItemType::Vest, i == 0 ? Common : Epic, at[i], true);
        RunSeconds(1.5);
        std::vector<Ref<LootController>> found = Gameplay().world->FindAllInChildren<LootController>();
        std::erase_if(found, [](const Ref<LootController>& loot) { return loot->isGroundLoot; });
        return found;
    }

    /// Moves the item so that the middle of its name, at the height where it stands, is seen at that pixel, counted
    /// from the screen's lower left.
    static void PutName(LootController& loot, Vec2 pixel) {
        const Camera& camera = *Camera::Main();
        const Vec3 name = loot.lootText->node().Position();
        const Vec3 near = camera.ScreenToWorld({pixel, 10}), far = camera.ScreenToWorld({pixel, 60});
        const Vec3 there = near + (far - near) * ((name.y - near.y) / (far.y - near.y));
        loot.node().SetPosition(there - (name - loot.node().Position()));
    }

    /// The magnet's button of the right-hand column, as the infinite wave offers it.
    static void ShowMagnetButton() {
        Gameplay().waveController->canShowAutoLoot = true;
        Gui().AutoLootRvButtonEnabled(true);
    }

    /// Where the names of the items are read on the screen, in their order, from its top left.
    static std::vector<Rect> NamesRead(const std::vector<Ref<LootController>>& found) {
        const auto labels = UiSurvey::Take().labels;
        std::vector<Rect> read;
        for (const Ref<LootController>& loot : found) {
            const auto name =
                std::ranges::find(labels, &loot->lootText->node(), [](const auto& seen) { return seen.node.Get(); });
            if (name != labels.end()) read.push_back(name->rect);
        }
        return read;
    }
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
    const std::vector<Ref<LootController>> found = DropItems(away, away);
    const Vec2 screen = Service<Screen>().size;
    // Their names' middles on the top edge, a little apart across it.
    PutName(*found[0], {0.4f * screen.x, screen.y});
    PutName(*found[1], {0.55f * screen.x, screen.y});
    RunFrames(2);
    const std::vector<Rect> read = NamesRead(found);
    ASSERT_EQ(read.size(), 2);
    for (const Rect& name : read) {
        EXPECT_TRUE(name.Intersection({{0, 0}, screen}).Size() == name.Size());
        EXPECT_GT(name.min.y, UiSurvey::Locate("WaveBar").value().max.y);
    }
    EXPECT_TRUE(read[0].Intersection(read[1]).IsEmpty()) << "one over the other";
}

// Two items that fall close together, one beside the other, are named where they lie: both names are read whole and
// apart, neither printed across the other nor run into it as one line.
TEST_F(PickupTest, TheNamesOfTwoItemsSideBySideInTheOpenAreBothRead) {
    // Meters between the two across the screen, and up it.
    constexpr Vec2 spacings[] = {{0.3f, 0}, {1.2f, 0}, {2, 0.6f}, {3, 0}};
    // Pixels between two names on a line, without which they read as one.
    constexpr float space = 4;
    const Vec2 screen = Service<Screen>().size;
    for (const Vec2& spacing : spacings) {
        SCOPED_TRACE(fmt::format("{} m across and {} m up", spacing.x, spacing.y));
        const Vec3 middle{0, 0, 6};
        const Vec3 half{spacing.x / 2, 0, spacing.y / 2};
        const std::vector<Ref<LootController>> found = DropItems(middle - half, middle + half);
        const std::vector<Rect> read = NamesRead(found);
        ASSERT_EQ(read.size(), 2);
        for (const Rect& name : read) EXPECT_TRUE(name.Intersection({{0, 0}, screen}).Size() == name.Size());
        const Rect spaced{read[0].min - Vec2(space, 0), read[0].max + Vec2(space, 0)};
        EXPECT_TRUE(spaced.Intersection(read[1]).IsEmpty()) << "the names run into each other";
        for (const Ref<LootController>& loot : found) Destroy(loot->node());
        RunFrames(2);
    }
}

// Two names level with each other in the open read as two: on one line, the space between the first's letters and
// the second's picture is at least half the line's height, on a screen of any shape; nearer, one stands above the
// other.
TEST_F(PickupTest, TwoNamesOnOneLineKeepMoreThanASpaceApart) {
    // Less than half a line between them, and more, as shares of the line.
    constexpr float gaps[] = {0.3f, 0.4f, 0.7f};
    constexpr float least = 0.5f;
    const Vec2 screen = Service<Screen>().size;
    // Around its letters, and its picture with them, in screen pixels.
    const auto seen = [](WorldText& name, bool withPicture) {
        const View view = Camera::Main()->GetView();
        Rect part = name.Extent();
        if (withPicture) part.min.x -= name.leadSize;
        return ScreenMapping(view.viewProjection, name.ShownPose(view)).ToScreen(part);
    };
    for (const float gap : gaps) {
        SCOPED_TRACE(fmt::format("{} of a line between them", gap));
        const std::vector<Ref<LootController>> found = DropItems(Vec3(0, 0, 6), Vec3(0, 0, 6));
        ASSERT_EQ(found.size(), 2);
        WorldText &first = *found[0]->lootText, &second = *found[1]->lootText;
        const float line = seen(first, false).Size().y;
        const auto pictureToMiddle = [&](WorldText& name) {
            return seen(name, false).Center().x - seen(name, true).min.x;
        };
        // The first whole on the screen, well clear of its side.
        const Vec2 middle{0.1f * screen.x + pictureToMiddle(first), 0.7f * screen.y};
        PutName(*found[0], middle);
        // Set beside the first, then moved by what its name is seen off from there.
        const float wanted = gap * line;
        float across = middle.x + seen(first, false).Size().x / 2 + wanted + pictureToMiddle(second);
        for (int pass = 0; pass < 2; ++pass) {
            PutName(*found[1], {across, middle.y});
            RunFrames(1);
            across += wanted - (seen(second, true).min.x - seen(first, true).max.x);
        }
        RunSeconds(1);
        const Rect a = seen(first, true), b = seen(second, true);
        if (std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y)) {
            const float between = std::max(a.min.x, b.min.x) - std::min(a.max.x, b.max.x);
            EXPECT_GE(between, least * line - 1) << "on one line they read as one";
        }
        for (const Ref<LootController>& loot : found) Destroy(loot->node());
        RunFrames(2);
    }
}

// Names stacked one over the other close up when one of them is taken, both below the top edge and in the open: the
// others glide into the room that it leaves, a little in each frame, and none ever lies on another.
TEST_F(PickupTest, StackedNamesGlideIntoTheRoomThatATakenItemLeaves) {
    /// At most this share of a line in a frame, and there within a second.
    constexpr float mostOfALineAFrame = 0.35f;
    constexpr int glideFrames = 60;
    const Vec2 screen = Service<Screen>().size;
    for (const bool isBeyondTheTop : {true, false}) {
        SCOPED_TRACE(isBeyondTheTop ? "below the top edge" : "in the open");
        const Vec3 where = isBeyondTheTop ? away : Vec3(0, 0, 6);
        const std::vector<Ref<LootController>> found = DropItems(where, where, where);
        if (isBeyondTheTop) {
            for (int i = 0; i < 3; ++i)
                PutName(*found[i], {(0.4f + 0.1f * static_cast<float>(i)) * screen.x, screen.y});
        }
        RunFrames(2);
        std::vector<Rect> read = NamesRead(found);
        ASSERT_EQ(read.size(), 3);
        // The one nearest the place where they all belong gives way to none: the others close up after it.
        const bool isDownward = isBeyondTheTop;
        const auto nearest =
            std::ranges::min_element(read, {}, [&](const Rect& name) { return isDownward ? name.min.y : -name.max.y; });
        const std::size_t taken = static_cast<std::size_t>(std::distance(read.begin(), nearest));
        const Rect room = read[taken];
        const float line = room.Size().y;
        std::vector<Ref<LootController>> left = found;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(taken));
        read.erase(read.begin() + static_cast<std::ptrdiff_t>(taken));
        found[taken]->DisableLoot();
        for (int frame = 1; frame <= glideFrames; ++frame) {
            RunFrames(1);
            const std::vector<Rect> now = NamesRead(left);
            ASSERT_EQ(now.size(), 2);
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_LE(std::abs(now[i].min.y - read[i].min.y), mostOfALineAFrame * line) << "frame " << frame;
            EXPECT_TRUE(now[0].Intersection(now[1]).IsEmpty()) << "frame " << frame;
            read = now;
        }
        const auto closest =
            std::ranges::min(read, {}, [&](const Rect& name) { return Distance(name.Center(), room.Center()); });
        EXPECT_NEAR(closest.Center().y, room.Center().y, 2) << "one has taken the room that was left";
        for (const Ref<LootController>& loot : found) Destroy(loot->node());
        RunFrames(2);
    }
}

// A name under the magnet's button at the screen's right edge moves out beside it, as from the edge, and there keeps
// apart from a name already beside the button: it is printed across neither.
TEST_F(PickupTest, ANameMovedOutFromUnderTheRightHandButtonsKeepsApartFromTheOneBesideThem) {
    ShowMagnetButton();
    const std::vector<Ref<LootController>> found = DropItems(away, away);
    const std::optional<Rect> magnet = UiSurvey::Locate("AutoLootButton");
    ASSERT_TRUE(magnet);
    const Vec2 screen = Service<Screen>().size;
    // The middle of the button's height, from the screen's lower left.
    const float level = screen.y - magnet->Center().y;
    const float width = NamesRead(found).at(0).Size().x;
    // The first whole at its own place, just left of the button; the second's middle under the button.
    PutName(*found[0], {magnet->min.x - width, level});
    PutName(*found[1], {magnet->Center().x, level});
    RunSeconds(1);
    const std::vector<Rect> read = NamesRead(found);
    ASSERT_EQ(read.size(), 2);
    for (const Rect& name : read) EXPECT_TRUE(name.Intersection(*magnet).IsEmpty()) << "under the button";
    EXPECT_TRUE(read[0].Intersection(read[1]).IsEmpty()) << "one over the other";
}

// Two names at one place in the open, just below the magnet's button and its title, and partly beside them: the one
// that moves up a line to keep apart from the other keeps out from under the button where it then stands.
TEST_F(PickupTest, ANameRaisedPastAnotherKeepsOutFromUnderTheRightHandButtons) {
    ShowMagnetButton();
    const std::vector<Ref<LootController>> found = DropItems(away, away);
    const std::optional<Rect> magnet = UiSurvey::Locate("AutoLootButton");
    ASSERT_TRUE(magnet);
    const auto labels = UiSurvey::Take().labels;
    const auto title = std::ranges::find(labels, "Auto-Loot", &UiSurvey::SeenLabel::text);
    ASSERT_NE(title, labels.end());
    const Vec2 screen = Service<Screen>().size;
    const float line = NamesRead(found).at(0).Size().y;
    // Whole on the screen, a few pixels below the title, and reaching under the button.
    const Vec2 place{magnet->min.x - 20, screen.y - title->rect.max.y - line / 2 - 3};
    for (const Ref<LootController>& loot : found) PutName(*loot, place);
    RunSeconds(1);
    const std::vector<Rect> read = NamesRead(found);
    ASSERT_EQ(read.size(), 2);
    for (const Rect& name : read) {
        EXPECT_TRUE(name.Intersection(*magnet).IsEmpty()) << "under the button";
        EXPECT_TRUE(name.Intersection(title->rect).IsEmpty()) << "under its title";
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

// A found item is announced with a text that pops in at twice its size. The longest of the boots' names, with its
// picture, is read whole on the screen all the while, and never smaller than it settles.
TEST_F(PickupTest, AFoundItemsNameIsReadWholeWhileItPopsIn) {
    const std::vector<const ItemPresentable*> rows = LootController::RowsOf(ItemType::Boots);
    const ItemPresentable& longest = **std::ranges::max_element(rows, {}, [](auto* row) { return row->name.size(); });
    const Vec2 screen = Service<Screen>().size;
    for (const ItemQuality quality : {Common, Legendary}) {
        SCOPED_TRACE(EnumName(quality));
        Gameplay().LootText(longest.name, longest.icon, Hero().node().Position(), false, quality);
        // Around its letters and its picture, in screen pixels, as it is drawn.
        std::vector<Rect> seen;
        for (int step = 0; step < 20; ++step) {
            RunSeconds(0.05f);
            const auto labels = UiSurvey::Take().labels;
            const auto text =
                std::ranges::find_if(labels, [&](const auto& label) { return label.text.ends_with(longest.name); });
            if (text == labels.end()) continue;
            auto& label = text->node->Get<WorldText>();
            const View view = Camera::Main()->GetView();
            Rect whole = label.Extent();
            whole.min.x -= label.leadSize;
            seen.push_back(ScreenMapping(view.viewProjection, label.ShownPose(view)).ToScreen(whole));
        }
        ASSERT_GT(seen.size(), 10);
        const float settled = seen.back().Size().y;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(seen[i].min.x >= 0 && seen[i].max.x <= screen.x) << "step " << i << ": cut at an edge";
            EXPECT_GE(seen[i].Size().y, settled - 1) << "step " << i;
        }
        RunSeconds(2);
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
