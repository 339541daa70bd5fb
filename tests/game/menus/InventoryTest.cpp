/*
 * Launches the real game on a save made of chosen armour pieces and drives the inventory tab by
 * taps, checking the grid, the popups, selling, merging and the figure. A test describes pieces as
 * small values, and the fixture's Open turns them into saved items, restarts the game and goes to
 * the tab. Checks then read three places that have to agree: the tab's tiles, the player's save
 * and the equipment on the character in the scene. Tiles are addressed by their place in the grid,
 * which changes with crafting, while pieces are told apart by the uuid they got from their place
 * in the list.
 */
#include "content/kit/Basics.h"
#include "engine/audio/Audio.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/progress/EventManager.h"
#include "game/menus/FooterController.h"
#include "game/menus/inventory/Gear.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/menus/inventory/ItemSpecsController.h"
#include "game/run/loot/LootController.h"
#include "game/ui/InterfaceTest.h"

namespace {

using enum ItemQuality;
using Ranks = std::vector<ItemRank>;

// A short form of a saved item for listing test data. At and Worn return changed copies, so the
// shared constants stay as they are, and they can be chained in either order because each keeps
// what the other sets.
struct Piece {
    int uid;
    ItemType type;
    ItemRank rank;
    bool isWorn = false;

    Piece At(ItemQuality quality, int stars = 0) const { return {uid, type, {quality, stars}, isWorn}; }
    Piece Worn() const { return {uid, type, rank, true}; }
};
// An empty rank is Common without stars. The two vests differ only in uid, so a test can tell
// which model a merge kept.
constexpr Piece vest{200, ItemType::Vest, {}}, goldenVest{204, ItemType::Vest, {}};
constexpr Piece boots{300, ItemType::Boots, {}}, helmet{350, ItemType::Helmet, {}};
// The order matters, as a piece's quality decides how many of its stats count, from the first on:
// Rare gives the damage, Epic also the evasion, Legendary also the critical chance.
const std::vector<ItemStat> fourStats{
    {StatType::Damage, 0.5f}, {StatType::Evasion, 0.04f}, {StatType::Critical, 0.1234f}, {StatType::Headshot, 0.02f}};

class InventoryTest : public InterfaceTest {
protected:
    /// The pieces are named "0", "1" and so on.
    void Open(const std::vector<Piece>& pieces, const std::vector<ItemStat>& stats = fourStats, int subQuality = 0) {
        // A test may open several saves in turn, so the running game has to end before the next
        // save is put in place and launched.
        game.Quit();
        PlayerData data;
        for (const Piece& piece : pieces) {
            // The argument is evaluated before the item is added, and a fresh PlayerData already
            // holds one item, the weapon. So the first piece sees a size of 1 and is named "0";
            // with an empty list the subtraction would wrap around.
            data.items.push_back(std::make_shared<ShopItem>(ShopItem{.uuid = std::to_string(data.items.size() - 1),
                                                                     .uid = piece.uid,
                                                                     .itemType = piece.type,
                                                                     .quality = piece.rank.quality,
                                                                     .qualityLevel = piece.rank.qualityLevel,
                                                                     .subQualityLevel = subQuality,
                                                                     .itemStats = stats}));
            // The worn list shares the very item just added, so both lists in the save carry the
            // same uuid.
            if (piece.isWorn) data.equippedItems.push_back(data.items.back());
        }
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(data));
        // The fourth tab is the inventory, which starts locked. Without this entry the tap below
        // would only say what opens it.
        Put("FeatureProgress", R"({"navigationTabs": [{}, {}, {}, {"unlocked": true}]})");
        LaunchIntoMenu();
        Press("InventoryTabButton");
    }

    // The wait lets popups and slides come to rest, so the next tap lands on what the test means.
    void Press(std::string_view name) {
        TapNode(name);
        RunSeconds(0.7);
    }
    void PressTile(int index) {
        // Taps find their node by name, so the tile gets one that is its own. The index is the
        // place in the grid at this moment, not the uuid.
        Tile(index).node().name = fmt::format("Tile{}", index);
        Press(Tile(index).node().name);
    }

    static InventoryTab& Tab() { return *InventoryTab::Find(); }
    static InventorySlot& Tile(int index) { return *Tab().inventorySlots.at(index); }
    static PlayerPreferences& Save() { return PlayerPreferences::Instance(); }
    static int Count(TolmoEventType event) { return RootManager::eventManager->GetValueFor(event); }

    // Joins the uuids in the order shown and skips empty slots. The result is only readable while
    // uuids have one digit, so for at most ten pieces.
    static std::string GridOrder() {
        std::string order;
        for (const Ref<InventorySlot>& tile : Tab().inventorySlots) {
            if (tile->containingItem) order += tile->containingItem->uuid;
        }
        return order;
    }

    // Goes through the save in its own order, not the grid's, and takes in worn pieces as well as
    // loose ones.
    static Ranks ArmorRanks() {
        Ranks ranks;
        for (const ShopItemPtr& item : Save().playerData.items) {
            if (item->itemType != ItemType::Weapon) ranks.push_back(item->Rank());
        }
        return ranks;
    }

    // Compares the saved equipment with what the character in the scene wears, type by type.
    // Contents are compared as JSON because the two may be separate objects, and a worn piece must
    // also still be among the owned ones.
    static void ExpectTheCharacterToWearWhatIsSaved() {
        for (const ItemType type : EnumValues<ItemType>()) {
            const ShopItemPtr saved = Save().GetEquippedItemFor(type),
                              worn = Hero().equipment->GetEquippedItemFor(type);
            // An assertion rather than an expectation, since the lines below dereference both
            // pointers once the saved one is known to exist.
            ASSERT_EQ(bool(saved), bool(worn));
            if (!saved) continue;
            EXPECT_EQ(ToJson(*saved), ToJson(*worn));
            EXPECT_TRUE(gear::IsOwned(*saved));
        }
    }
};

}  // namespace

TEST_F(InventoryTest, ListsLoosePiecesRarestFirstAndMarksTheBetterOnes) {
    Open({vest, goldenVest.At(Rare).Worn(), boots.At(Epic, 2), vest, helmet.At(Legendary), vest.At(Rare)});
    // Legendary 4, Epic 2, Rare 5, then the Commons 0 and 3 in their saved order. Piece 1 is worn
    // and so missing here.
    EXPECT_EQ(GridOrder(), "42503");
    EXPECT_TRUE(Tile(0).upgradeArrow->IsActive());
    // This tile is the Rare vest, and the worn one is Rare too: an equal rank is no upgrade. The
    // helmet above is one because no helmet is worn.
    EXPECT_FALSE(Tile(2).upgradeArrow->IsActive());
    EXPECT_TRUE(Tab().HasUpgradeArrow());

    std::string stars;
    for (const Ref<Image>& star : Tile(1).stars) {
        if (star->node().IsActive()) stars += star->GetSprite().Name() == "star-full" ? "*" : "-";
    }
    EXPECT_EQ(stars, "**-");

    Press("Craft");
    // Crafting puts the worn piece in front of the same order, and leaving the tab and coming back
    // ends crafting.
    EXPECT_EQ(GridOrder(), "142503");
    EXPECT_TRUE(Tile(0).equippedIndicator->IsActive());
    Press("BattleTabButton");
    Press("InventoryTabButton");
    EXPECT_EQ(GridOrder(), "42503");
}

TEST_F(InventoryTest, ATapOnAPieceOrAWornOneClicksOnceAtTheClicksOwnPitch) {
    Open({vest.Worn(), boots});
    std::vector<float> pitches;
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) {
        // Divided by the pitch in the catalogue, so 1 means that the sound was played unchanged.
        // The single element expected below also rules out a second click sound.
        if (sound.name == "Button") pitches.push_back(sound.pitch / Sounds().Find("Button")->pitch);
    });
    const auto clickOf = [&](const std::function<void()>& tap) {
        pitches.clear();
        tap();
        RunFrames(1);
        return pitches;
    };
    using testing::ElementsAre, testing::FloatEq;
    EXPECT_THAT(clickOf([&] { Tile(0).button->Click(); }), ElementsAre(FloatEq(1)));
    RunSeconds(0.7);
    // The popup has to go before the slot is tapped, as it would take the tap itself.
    Gui().node().FindInChildren<ItemSpecsController>()->Close();
    RunSeconds(0.7);
    EXPECT_THAT(clickOf([&] { TapNode("VestSlot"); }), ElementsAre(FloatEq(1)));
}

TEST_F(InventoryTest, AnEmptySlotIsNamedForItsTypeAndATapOnItOpensNothing) {
    Open({vest.Worn()});
    std::string names;
    for (const Ref<EquipmentSlot>& slot : Tab().equipmentSlots) names += slot->weaponNameAndType->Text() + "|";
    EXPECT_EQ(names, "Helmet|Scout Jacket\n<size=18>Vest</size>|Pants|Boots|");
    Press("HelmetSlot");
    EXPECT_FALSE(Gui().node().FindInChildren<ItemSpecsController>());
}

TEST_F(InventoryTest, TheGridKeepsASpareSlotAndNeverShrinks) {
    Open({});
    EXPECT_EQ(Tab().inventorySlots.size(), 20u);
    EXPECT_FALSE(Tab().HasUpgradeArrow() || Tab().HasRedBadge());

    Open(std::vector(24, vest));
    // The count stays at 26 although quick crafting leaves just two pieces: 24 Commons become 12
    // Rare, 6 Epic, 3 with one star, and then one with two stars and one left over.
    EXPECT_EQ(Tab().inventorySlots.size(), 26u);
    Press("Craft");
    Press("QuickCraft");
    EXPECT_EQ(Tab().inventorySlots.size(), 26u);
}

TEST_F(InventoryTest, TheFigureHoldsThePlayersWeaponAndThePowerFollowsTheArmor) {
    Open({vest.At(Rare)});
    const CharEquipment& figure = *Tab().playerDisplay;
    EXPECT_EQ(&figure.rightHandWeapon->Kind(), &Hero().equipment->rightHandWeapon->Kind());
    EXPECT_EQ(figure.rightHandWeapon->node().GetLayer(), Layer::UI);
    Gui().SetPlayerDisplaySkin(PlayerSkinType::Winter);
    EXPECT_EQ(figure.node().FindInChildren<Rig>()->GetModel(), Models().Find("PlayerWinter"));

    // The weights times the upgrade ratios: 6 + 1 + 0.05 + 0.6 + 0.3, and half of the 6 again with the vest.
    const float dps = figure.rightHandWeapon->finalDps();
    EXPECT_TRUE(IsTextVisible(fmt::format("ATK: {}", ToInt(dps * 7.95f))));
    PressTile(0);
    Press("Equip");
    EXPECT_TRUE(IsTextVisible(fmt::format("ATK: {}", ToInt(dps * 10.95f))));
    EXPECT_GT(HeroBar().maxHp, 100);
    EXPECT_TRUE(IsTextVisible(fmt::format("HP: {}", HeroBar().maxHp)));
}

TEST_F(InventoryTest, TheNameOfEveryPieceWornStaysWithinTheScreensMargin) {
    Open({});
    const std::vector<ItemType> slots{ItemType::Helmet, ItemType::Vest, ItemType::Pants, ItemType::Boots};
    // The catalogue goes with the game that the next piece of the test launches.
    std::vector<std::vector<int>> models;
    for (const ItemType type : slots) {
        models.emplace_back();
        for (const ItemPresentable* row : LootController::RowsOf(type)) models.back().push_back(row->uid);
    }
    // Each round wears one model of each type, so every helmet in the catalogue is seen along with
    // the others of its row. A type with fewer models than the helmets would make at() throw.
    for (std::size_t model = 0; model < models.front().size(); ++model) {
        std::vector<Piece> worn;
        worn.reserve(slots.size());
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            worn.push_back(Piece{models[slot].at(model), slots[slot], {}}.Worn());
        }
        Open(worn);

        const float screenWidth = Service<Screen>().size.x;
        // The margin is given in canvas units and the labels are measured in pixels, so it is
        // scaled by the screen's width. Half a pixel is left for rounding.
        const float margin = kit::margin * screenWidth / canvasSpace::width;
        int names = 0;
        for (const UiSurvey::SeenLabel& label : UiSurvey::Take().labels) {
            if (label.node->name != "SlotName") continue;
            ++names;
            EXPECT_GE(label.rect.min.x, margin - 0.5f) << label.text;
            EXPECT_LE(label.rect.max.x, screenWidth - margin + 0.5f) << label.text;
        }
        // Without this count the test would pass even if no name were found on the screen.
        EXPECT_EQ(names, 4);
    }
}

// Crafting lists the worn pieces first, each marked on its own tile: the mark stays inside the tile, which shows its
// whole frame, its word keeps the least size of text, and the two rows are seen whole below the bar, whatever the
// phone.
TEST_F(InventoryTest, TheMarksOfTheWornPiecesLieWithinTheirTilesWhileCrafting) {
    constexpr float leastTextSize = 18;
    for (const Vec2& screen : {Vec2(390, 844), Vec2(600, 1200), Vec2(720, 1280)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        // The size is set before Open, which launches the game anew and so builds the tab for this
        // screen.
        game.settings.screenSize = screen;
        Open({vest.Worn(), boots.Worn(), helmet.Worn(), vest, boots, helmet, goldenVest});
        Press("Craft");
        RunSeconds(0.5);
        const float pixelsPerUnit = screen.x / canvasSpace::width;
        const float cell = Tab().grid->CellSize().x * pixelsPerUnit;
        int marked = 0;
        // Stops at the first empty slot. Seven pieces leave plenty in a grid of at least 20;
        // without one, Tile would throw.
        for (int index = 0; Tile(index).containingItem; ++index) {
            InventorySlot& tile = Tile(index);
            tile.node().name = fmt::format("Tile{}", index);
            tile.equippedIndicator->name = fmt::format("Mark{}", index);
            const std::optional<Rect> seenTile = UiSurvey::Locate(tile.node().name);
            ASSERT_TRUE(seenTile) << index;
            // Locate gives the part that is seen, so a height below the cell's means that
            // something cuts the tile off.
            EXPECT_NEAR(seenTile->Size().y, cell, 0.5f) << index << " is cut";
            if (!tile.equippedIndicator->IsActive()) continue;
            ++marked;
            const std::optional<Rect> mark = UiSurvey::Locate(tile.equippedIndicator->name);
            ASSERT_TRUE(mark) << index;
            EXPECT_TRUE(seenTile->Contains(mark->min + 0.5f) && seenTile->Contains(mark->max - 0.5f)) << index;
            EXPECT_GE(tile.equippedIndicator->FindInChildren<Label>()->ShownSize(), leastTextSize) << index;
        }
        EXPECT_EQ(marked, 3);
    }
}

TEST_F(InventoryTest, TheDetailsLightTheBonusesUpToTheQuality) {
    Open({vest.At(Epic, 2)});
    PressTile(0);
    const auto& specs = *Gui().node().FindInChildren<ItemSpecsController>();
    EXPECT_EQ(specs.itemName->Text(), "Scout Jacket +2");
    // An Epic piece lights its first two bonuses, and the other two are drawn at half brightness.
    // The uneven 0.1234 shows the rounding to one decimal here.
    const std::pair<std::string, float> lines[] = {
        {"ATK +50%", 1}, {"Evasion Chance +4%", 1}, {"Critical Chance +12.3%", 0.5f}, {"Headshot Chance +2%", 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(specs.bonuses[i].text->Text(), lines[i].first);
        EXPECT_EQ(specs.bonuses[i].text->GetColor().r, lines[i].second);
    }
}

TEST_F(InventoryTest, ASecondPopupOfASoldPieceNeitherPaysNorWearsIt) {
    Open({vest, vest});
    // Clicking the button directly passes by the popup that already covers the tile, which is how
    // three popups come to stand for the same piece.
    for (int i = 0; i < 3; ++i) Tile(0).button->Click();
    RunSeconds(0.7);
    const auto popups = Gui().node().FindAllInChildren<ItemSpecsController>();
    ASSERT_EQ(popups.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        Press("Sell");
        Tap("Sell");
        RunSeconds(0.7);
    }
    Press("Equip");
    // 150 is the price of one vest: the second popup sold nothing, and the third could not put the
    // sold piece on. The piece left in the grid is the other vest.
    EXPECT_EQ(Balance(CurrencyType::Gold), 150);
    EXPECT_EQ(GridOrder(), "1");
    EXPECT_FALSE(Save().GetEquippedItemFor(ItemType::Vest));
}

TEST_F(InventoryTest, TheQuestionBeforeSellingShowsSellingInRed) {
    Open({vest});
    Tile(0).button->Click();
    RunSeconds(0.7);
    Press("Sell");
    EXPECT_TRUE(AnswersLook(ButtonAppearances::Red, ButtonAppearances::Gray));
}

TEST_F(InventoryTest, MergingKeepsTheFirstModelAndWearsTheResultInPlaceOfEitherPiece) {
    Open({vest.At(Epic, 3).Worn(), goldenVest.At(Epic, 3), vest.At(Epic, 3), vest.At(Epic, 1), boots.At(Epic, 3)});
    Press("Craft");
    PressTile(3);
    // One more star on an Epic piece brings no new bonus. From three stars the next step is
    // Legendary, which lights the third stat, so the pick below does show one.
    EXPECT_FALSE(Tab().craftResultQualityBonusText->node().IsActive());
    Tab().craftSelectedItemSlot->empty->Click();

    PressTile(1);
    EXPECT_TRUE(IsTextVisible("Critical Chance +12.34%"));
    EXPECT_TRUE(Tile(3).lockedIcon->IsActive() && Tile(4).lockedIcon->IsActive());
    EXPECT_FALSE(Tile(5).node().IsActive());
    PressTile(2);
    // The second place is taken already, so this pick replaces piece 2 with the worn vest.
    PressTile(0);
    EXPECT_TRUE(Tile(2).button->IsInteractable()) << "the replaced pick is free again";

    TapNode("Merge");
    // Both handlers are called while the merge is still under way. The exact ranks and the single
    // craft event below show that neither merged anything more.
    Tab().CraftSelectedItemOnClick();
    Tab().QuickCraftOnClick();
    RunSeconds(2);
    EXPECT_TRUE(IsTextVisible("Crafted!"));
    EXPECT_EQ(ArmorRanks(), (Ranks{{Epic, 3}, {Epic, 1}, {Epic, 3}, {Legendary, 0}}));
    // The golden vest was picked first, so its model stays, though it was the second pick that was
    // worn.
    EXPECT_EQ(Save().GetEquippedItemFor(ItemType::Vest)->uid, goldenVest.uid);
    EXPECT_EQ(Count(TolmoEventType::CraftPerformed), 1);
    // 0.5 is the damage of one vest, so the old vest's bonus went when the merged one took its
    // place.
    EXPECT_FLOAT_EQ(Hero().Stats().GetStat(StatType::Damage), 0.5f);
    ExpectTheCharacterToWearWhatIsSaved();

    RestartIntoRun();
    EXPECT_FLOAT_EQ(Hero().Stats().GetStat(StatType::Damage), 0.5f) << "the next run wears the merged vest";
    ExpectTheCharacterToWearWhatIsSaved();
}

// The maximum is the one that the next launch makes from the same save: 100 and the armour's hit points, and as much
// again times the bonus to the maximum, which the merged vest's second stat gives once it is Epic.
TEST_F(InventoryTest, TheMaximumAfterAChangeInTheMenuIsTheOneThatTheNextLaunchGives) {
    const std::vector<ItemStat> stats{{StatType::Damage, 0.5f}, {StatType::MaxHp, 0.25f}};
    // A Scout Jacket (armour 10) of sub-quality 5 at level 1: 15 + 15 + 10 = 40 hit points times 1, 1.5 and 2.
    constexpr int epicVestHp = 80;
    // With the Epic vest this is (100 + 80) * 1.25 = 225.
    constexpr float wearingTheEpicVest = (100 + epicVestHp) * 1.25f, wearingNothing = 100;
    const auto quickCraft = [this] {
        Press("Craft");
        Press("QuickCraft");
    };
    const auto craft = [this] {
        Press("Craft");
        PressTile(0);
        PressTile(1);
        TapNode("Merge");
        RunSeconds(2);
    };
    const auto unEquip = [this] {
        Press("VestSlot");
        Press("UnEquip");
    };
    const struct {
        std::vector<Piece> pieces;
        std::function<void()> change;
        float maxHp;
    } cases[] = {
        {{vest.Worn(), vest, vest.At(Rare)}, quickCraft, wearingTheEpicVest},
        {{vest.At(Rare).Worn(), vest.At(Rare)}, craft, wearingTheEpicVest},
        {{vest.At(Epic).Worn()}, unEquip, wearingNothing},
    };
    for (const auto& [pieces, change, maxHp] : cases) {
        Open(pieces, stats, 5);
        change();
        EXPECT_NEAR(HeroBar().maxHp, maxHp, 0.01f) << "after the change";
        EXPECT_TRUE(IsTextVisible(fmt::format("HP: {}", maxHp)));
        // Launched without Open, which would write the starting pieces again; this way the game
        // reads what the change itself saved.
        game.Quit();
        LaunchIntoMenu();
        EXPECT_NEAR(HeroBar().maxHp, maxHp, 0.01f) << "launched again";
    }
}

TEST_F(InventoryTest, QuickCraftingMergesEveryPairThatHasANextStep) {
    // Merging needs two pieces of the same type and rank, whatever their model. In the third case
    // two Common vests make a Rare, which joins the other Rare to make an Epic, and the boots are
    // left. In the last, two stars on Unique is the top, so the two results do not merge.
    const std::pair<std::vector<Piece>, Ranks> cases[] = {
        {{helmet, helmet, helmet, helmet.Worn()}, {{Epic, 0}}},
        {{helmet.Worn(), helmet, helmet}, {{Rare, 0}, {Common, 0}}},
        {{vest.At(Rare), goldenVest, boots, vest}, {{Epic, 0}, {Common, 0}}},
        {std::vector(4, vest.At(Unique, 1)), {{Unique, 2}, {Unique, 2}}},
    };
    for (const auto& [pieces, ranks] : cases) {
        Open(pieces);
        const bool wore = !gear::WornArmor().empty();
        EXPECT_TRUE(Tab().HasRedBadge());
        Press("Craft");
        Press("QuickCraft");
        EXPECT_EQ(ArmorRanks(), ranks);
        EXPECT_EQ(!gear::WornArmor().empty(), wore);
        EXPECT_FALSE(Tab().HasRedBadge() || Tab().quickCraftButton->IsInteractable());
        ExpectTheCharacterToWearWhatIsSaved();
    }
    PressTile(0);
    EXPECT_EQ(Tab().craftSelectedItemSlot->state, InventorySlotState::Empty) << "the top rank cannot be picked";
}

TEST_F(InventoryTest, NoSequenceOfTapsLosesOrDuplicatesAPiece) {
    // Each step doubles what went into a piece. Only selling may change the sum, and no tap lands on it.
    const auto commonsSpent = [] {
        int sum = 0;
        // Common counts 1, Rare 2, Epic 4, and each star doubles it. The sum holds here because 16
        // Commons reach Epic with two stars at most, short of the step to Legendary, where the
        // stars start again from 0.
        for (const auto& [quality, stars] : ArmorRanks()) sum += 1 << (static_cast<int>(quality) + stars);
        return sum;
    };
    std::vector pieces(15, vest);
    pieces.push_back(goldenVest.Worn());
    Open(pieces);

    // A fixed seed, so a failure comes back with the same taps. Merge is listed twice to be drawn
    // more often.
    Random random(5);
    const std::string_view buttons[] = {"Craft", "Merge",   "Merge",    "Back",    "Clear",
                                        "Equip", "UnEquip", "VestSlot", "Backdrop"};
    for (int i = 0; i < 900; ++i) {
        std::optional<Vec2> point = TapPointOfButton(buttons[random.Index(std::size(buttons))]);
        // When the drawn button cannot be tapped just now, the tap goes to a random point instead,
        // which can pick tiles.
        if (!point) point = Vec2(random.Range(40.0f, 560.0f), random.Range(720.0f, 900.0f));
        fingers.Tap(*point);
        ASSERT_EQ(commonsSpent(), 16);
        ExpectTheCharacterToWearWhatIsSaved();
    }
    // Shows that the random taps did merge pieces, without which the sum would prove little.
    EXPECT_GT(Count(TolmoEventType::CraftPerformed), 1);
}

TEST_F(InventoryTest, RewardTilesShowAmountsAndFrames) {
    LaunchIntoMenu();
    auto& tile = Gui().Open(Gui().itemContainerPrefab)->Get<ItemContainer>();
    const auto shown = [&] { return fmt::format("{} {}", tile.bg->GetSprite().Name(), tile.quantity->Text()); };

    tile.SetItem(ChestRewardQuality::Legendary, 1);
    EXPECT_EQ(shown(), "tile-unique 1");
    tile.SetItem(*Save().GetDefaultWeapon(), 3);
    // The 3 passed in does not appear on a weapon's tile, and a piece of armour shows no text at
    // all, hence the trailing space below.
    EXPECT_EQ(shown(), "tile-unique 1");
    tile.SetItem(*ShopItem::Create(vest.uid, vest.type, Epic, 0), 1);
    EXPECT_EQ(shown(), "tile-epic ");
    tile.SetItem(CurrencyType::Gold, 12500);
    EXPECT_EQ(tile.quantity->Text(), "12500");
    EXPECT_THROW(tile.SetItem(static_cast<ChestRewardQuality>(3), 1), std::out_of_range);
}
