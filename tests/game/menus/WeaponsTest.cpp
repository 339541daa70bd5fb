/*
 * Plays the weapons tab and its popups with taps, and checks that what they show and charge agrees
 * with the saved weapon, the weapon in the hero's hand and the damage of a real bullet. Most tests
 * open the tab with a chosen balance, act on a row, and then compare the balance, the row's texts
 * and the item. Some restart into a run to see that the change holds there. Popups animate, so the
 * waits between taps are part of the steps: a few tests tap during the animation on purpose, the
 * others have to let it finish first.
 */
#include "engine/ui/graphics/CameraView.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/progress/EventManager.h"
#include "game/menus/MenuTest.h"
#include "game/menus/weapons/OwnedWeapon.h"
#include "game/menus/weapons/WeaponRankUpController.h"
#include "game/menus/weapons/WeaponSpecsController.h"
#include "game/menus/weapons/WeaponsTab.h"
#include "game/shop/offers/WeaponEssencePopUp.h"
#include "game/ui/popups/GoldPopUp.h"

namespace {

using enum CurrencyType;
using enum ItemQuality;

class WeaponsTest : public MenuTest {
protected:
    // The balances are set once the menu is up but before the tab opens, so a test first sees its
    // rows with the money it asked for.
    void OpenTab(int gold, int essence = 0) {
        LaunchIntoMenu();
        SetBalance(Gold, gold);
        SetBalance(WeaponEssence, essence);
        Press("WeaponsTabButton");
    }

    // These helpers look their object up on each call, so they still give the current one after a
    // purchase or a restart, where a kept reference could be stale.
    static WeaponsTab& Tab() { return *Footer().ViewOf<WeaponsTab>(MenuTab::Weapons); }
    // The tests count on the order of the rows: 0 is the starter weapon, 1 is locked behind a
    // chapter, and 2 is sold for 3000 gold.
    static WeaponContainer& Row(int index) { return *Tab().weaponsOnTab.at(index); }
    static ShopItem& Starter() { return *PlayerPreferences::Instance().GetDefaultWeapon(); }
    // Follows what is equipped, so it is the starter only until another weapon is bought.
    static Weapon& Held() { return *Hero().equipment->rightHandWeapon; }

    /// Names repeat from row to row, so a part is tapped by its place.
    void TapOn(const Behaviour& part, int times = 1) {
        // The point is taken once, before the first tap, so repeated taps land on the same spot
        // even if the first one changes what lies there.
        const Vec2 point = PointOf(part);
        for (int i = 0; i < times; ++i) fingers.Tap(point);
        RunSeconds(0.6);
    }
    /// What the hero's first bullet takes from a zombie that stands still.
    float FirstHit() {
        // Far more than one bullet takes, so the zombie outlives the hit and the loss can be read
        // in full.
        constexpr float hitPoints = 10'000;
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 5});
        zombie.StopBotEntirely();
        RunFrames(1);
        HPBarController& bar = *zombie.actor->hpBarController;
        // The bar must be full from here on, because the first moment below 10,000 counts as the
        // hit.
        bar.SetMaxHp(hitPoints);
        EXPECT_TRUE(game.RunUntil(4, [&] { return bar.currentHp < hitPoints; }));
        return hitPoints - bar.currentHp;
    }
    // Finds the place before the first tap, so the second lands there even when the first has
    // greyed, covered or closed the button. It does not wait afterwards: callers run the time that
    // they need.
    void DoubleTap(std::string_view name) {
        const Vec2 point = TapPointOfNode(name);
        fingers.Tap(point);
        fingers.Tap(point);
    }
};

TEST_F(WeaponsTest, BonusTextsFillInTheKindsValues) {
    // An empty text means no bonus: a Common weapon has none, and neither has a kind that the shop
    // does not sell.
    const std::tuple<WeaponType, ItemQuality, std::string_view> cases[] = {
        {WeaponType::HM47, Common, ""},
        {WeaponType::HM47, Rare, "Every 5th bullet will explode upon impact."},
        {WeaponType::HM47, Epic, "Attack Speed +15%."},
        {WeaponType::HM47, Legendary, "Exploding bullets set enemies on fire."},
        {WeaponType::Sawtooth, Rare, "Fires saw blades that have a 8% chance to instantly kill an enemy."},
        {WeaponType::M4, Rare, ""}};
    for (const auto& [type, quality, text] : cases)
        EXPECT_EQ(ContentManager::GetAbilityDescription(type, quality), text);

    LaunchIntoMenu();
    for (const WeaponPresentable& row : Gui().availableWeapons) {
        for (const ItemQuality quality : WeaponDisplay::bonusQualities) {
            // Holds in both directions: a weapon on sale has a text for each bonus quality, and
            // one that is not on sale has none.
            EXPECT_EQ(ContentManager::GetAbilityDescription(row.weaponType, quality).empty(), !row.showInShop)
                << row.name;
        }
    }
    EXPECT_EQ(ContentManager::GetMinMaxOf(ContentCompareType::AmmoCount), std::pair(3, 24));
    EXPECT_EQ(ContentManager::GetMinMaxOf(ContentCompareType::FireRate), std::pair(6, 50));
}

// The comparison bars measure the shop's own kinds: a bandit's rifle listed in the shop, with its 30 rounds, does not
// stretch them.
TEST_F(WeaponsTest, ARowOfAKindThatTheShopDoesNotSellIsLeftOutOfTheComparison) {
    LaunchIntoMenu();
    const auto rifle = std::ranges::find(Gui().availableWeapons, WeaponType::M4, &WeaponPresentable::weaponType);
    ASSERT_NE(rifle, Gui().availableWeapons.end());
    // Only the flag of the row changes, the weapon's kind does not, and the range has to go by the
    // kind.
    rifle->showInShop = true;
    EXPECT_EQ(ContentManager::GetMinMaxOf(ContentCompareType::AmmoCount), std::pair(3, 24));
}

TEST_F(WeaponsTest, AWeaponComesWithTheChapterThatItsRowNames) {
    OpenTab(0);
    EXPECT_EQ(Row(1).unlockRequirementText->Text(), "Unlocks upon\nClearing Chapter 2");
    EXPECT_EQ(Row(1).levelText->Text(), "Lv: 1");

    Press("BattleTabButton");
    ReachChapter(2);
    EnterMenu();
    SeeAnnouncements();
    // The tab is opened afresh after the menu is entered again, so the row is read as the new
    // chapter leaves it.
    Press("WeaponsTabButton");
    EXPECT_FALSE(Row(1).unlockRequirementText->node().IsActive());
    EXPECT_TRUE(Row(1).levelButton->node().IsActive());
}

TEST_F(WeaponsTest, LevelsStopAtTheBalanceAndAtTheMaximum) {
    // The first level costs 200 and the second 250, so 460 pays for both and leaves 10.
    OpenTab(460);
    EXPECT_TRUE(Tab().HasUpgradeArrow());
    TapOn(*Row(0).levelButton, 2);
    EXPECT_EQ(Balance(Gold), 10);
    EXPECT_EQ(Held().level, 3);
    EXPECT_FALSE(Tab().HasUpgradeArrow());
    // Clicks the button directly instead of through a touch: with 10 gold left the click itself
    // has to change nothing.
    Row(0).levelButton->node().Get<Button>().Click();
    EXPECT_EQ(Starter().level, 3);

    SetBalance(Gold, 1'000'000);
    RunFrames(1);
    // Level 3 and 17 more make 20, the maximum of a Common weapon.
    TapOn(*Row(0).levelButton, 17);
    EXPECT_EQ(Row(0).levelText->Text(), "Lv: 20 / 20");
    EXPECT_TRUE(IsTextVisible("Maxed"));
    EXPECT_FALSE(Tab().HasUpgradeArrow());
    // The tap that reached the maximum laid the shortage catcher over its button, and must not reach it as well.
    const int goldAtMaximum = Balance(Gold);
    EXPECT_FALSE(Gui().node().FindInChildren<GoldPopUp>());
    TapOn(*Row(0).levelButton);
    EXPECT_TRUE(Gui().node().FindInChildren<GoldPopUp>()) << "a later tap on a maxed button asks for gold";
    EXPECT_EQ(Balance(Gold), goldAtMaximum);
    EXPECT_EQ(Starter().level, 20);
    Press("CloseButton");

    // Kept from the menu, to be compared with the attack of the weapon held in the run.
    const std::string promised = Row(0).attackText->Text();
    RestartIntoRun();
    EXPECT_GT(Held().finalDps(), Held().dps());
    EXPECT_EQ(fmt::format("ATK {}", ToInt(Held().GetAdjustedDps())), promised);
    // A common weapon gains 120% on the way to its last level.
    EXPECT_NEAR(FirstHit(), Held().GetBaseDamage() * 2.2f, 1);
}

TEST_F(WeaponsTest, DoubleTapsChargeAndPayOnce) {
    OpenTab(7000, 500);
    // One purchase at 3000 leaves 4000 of the 7000. A second would still be affordable, so only
    // the guard against double taps keeps the balance there.
    TapOn(*Row(2).buyButton, 2);
    EXPECT_EQ(SeeAnnouncements(), std::vector<std::string>{"Frostbite Twins"});
    EXPECT_EQ(Balance(Gold), 4000);
    EXPECT_EQ(SavedPlayer().items.size(), 2);
    // A bought weapon is equipped at once, which takes the frame off the starter's row.
    EXPECT_EQ(Held().weaponType(), WeaponType::DualSmg);
    EXPECT_FALSE(Row(0).equippedFrame->node().IsActive());

    TapOn(*Row(0).rankUpButton);
    // The first rank costs 10 of the 500. The next would cost 40, which the remaining 490 could
    // pay, so a second tap that got through would show in both the rank and the balance.
    DoubleTap("RankUp");
    EXPECT_EQ(Starter().Rank(), (ItemRank{Rare, 0}));
    EXPECT_EQ(Balance(WeaponEssence), 490);
    RunSeconds(3);
    Tap("Tap to continue");
    RunSeconds(0.6);
    Press("CloseButton");

    TapOn(*Row(0).weaponCard);
    Press("SalvageButton");
    DoubleTap("ConfirmSalvage");
    // Salvaging gives the 10 essence back once: 490 becomes 500, and 510 would mean that both taps
    // paid.
    EXPECT_EQ(Balance(WeaponEssence), 500);
}

// The first tap spends the last of the essence, which greys the button under the second: that one must be ignored
// as well, and not ask for essence the rank-up no longer needs.
TEST_F(WeaponsTest, ADoubleTapThatSpendsTheLastEssenceRanksUpOnceAndAsksForNothing) {
    OpenTab(0, 10);
    TapOn(*Row(0).rankUpButton);
    DoubleTap("RankUp");
    RunSeconds(0.6);
    EXPECT_EQ(Starter().Rank(), (ItemRank{Rare, 0}));
    EXPECT_EQ(Balance(WeaponEssence), 0);
    EXPECT_FALSE(Gui().node().FindInChildren<WeaponEssencePopUp>());
    // The single rank-up still has to run to its end after the ignored tap.
    RunSeconds(3);
    EXPECT_TRUE(IsTextVisible("Tap to continue"));
}

TEST_F(WeaponsTest, RankAndSalvageMoveTheEquippedWeaponsBonus) {
    OpenTab(0, 10);
    TapOn(*Row(0).rankUpButton);
    Press("RankUp");
    // The starter is equipped, so its Rare bonus of 15% reaches the hero's stats already in the
    // menu, during the merge.
    EXPECT_FLOAT_EQ(Hero().Stats().GetStat(StatType::Damage), 0.15f);
    Press("CloseButton");
    EXPECT_FALSE(IsTextVisible("Max Level")) << "closing is locked while the cards merge";

    RunSeconds(2);
    Tap("Tap to continue");
    RunSeconds(0.6);
    EXPECT_TRUE(IsTextVisible("Find weapon essence"));
    // Calls the handler directly with no essence left, past whatever the popup shows, while the
    // next rank costs 40.
    Gui().node().FindInChildren<WeaponRankUpController>()->RankUpButtonOnClick();
    EXPECT_EQ(Starter().quality, Rare) << "the price is tested on every tap";
    Press("CloseButton");

    TapOn(*Row(0).weaponCard);
    Press("SalvageButton");
    Press("ConfirmSalvage");
    // Salvage returns the weapon to Common and has to take the Rare bonus off the hero again. A
    // Common weapon then offers no salvage.
    EXPECT_NEAR(Hero().Stats().GetStat(StatType::Damage), 0, 1e-6f);
    EXPECT_FALSE(TapPointOfButton("SalvageButton"));

    // Common at level 1 of 20 again, which adds a twentieth of 120%, in the next run too.
    RestartIntoRun();
    EXPECT_EQ(Held().weaponType(), WeaponType::Scorpion);
    // One twentieth of 1.2 is 0.06, so the bullet does 1.06 times the base damage.
    EXPECT_NEAR(FirstHit(), Held().GetBaseDamage() * (1 + 1.2f / 20), 1);
}

// Escape, a phone's back, goes on from a rank-up as a tap anywhere does, to the next rank, and not while the cards
// merge.
TEST_F(WeaponsTest, EscapeGoesOnFromARankUpOnceTheCardsHaveMerged) {
    OpenTab(0, 10);
    TapOn(*Row(0).rankUpButton);
    Press("RankUp");
    // Pressed while the cards merge, so it must not lead on to the next rank yet.
    fingers.PressBack();
    RunSeconds(0.6);
    EXPECT_FALSE(IsTextVisible("Find weapon essence"));

    RunSeconds(2);
    ASSERT_TRUE(IsTextVisible("Tap to continue"));
    fingers.PressBack();
    RunSeconds(0.6);
    // Going on shows the next rank, and with all 10 essence spent the popup points to finding
    // more. Escape itself must not buy that rank.
    EXPECT_TRUE(IsTextVisible("Find weapon essence"));
    EXPECT_EQ(Starter().quality, Rare);
}

TEST_F(WeaponsTest, TheRowsRankUpButtonLooksUsableOnlyWhenTheEssencePaysForTheNextRank) {
    OpenTab(0, 9);
    // The plate is read one frame later, so that the row has had a chance to follow a change of
    // balance or rank.
    const auto isGray = [this] {
        RunFrames(1);
        return Row(0).rankUpPlate->Grayscale() > 0;
    };
    EXPECT_TRUE(isGray()) << "Common to Rare costs 10";
    TapOn(*Row(0).rankUpButton);
    EXPECT_TRUE(IsTextVisible("Find weapon essence")) << "a gray button still opens the popup";
    const Label& cost = *Gui().node().FindInChildren<WeaponRankUpController>()->cost;
    EXPECT_EQ(cost.GetColor(), colors::red);
    SetBalance(WeaponEssence, 10);
    // No frame runs between the new balance and this check, so the label has to change within
    // SetBalance itself.
    EXPECT_EQ(cost.GetColor(), colors::white) << "the moment the balance reaches the price";
    EXPECT_FALSE(isGray());
    Press("RankUp");
    EXPECT_TRUE(isGray()) << "Rare to Epic costs 40";
    SetBalance(WeaponEssence, 40);
    EXPECT_FALSE(isGray());

    const ShopItemPtr weapon = Row(0).weaponItem;
    // Puts the item at the top rank without paying. The row is then set up again with the changed
    // item.
    OwnedWeapon::Change(weapon, {Unique, ContentManager::GetMaxQualityLevelFor(Unique)}, weapon->level);
    Row(0).SetUp(weapon);
    // More than enough essence, so a gray button can only come from the missing next rank.
    SetBalance(WeaponEssence, 100'000);
    EXPECT_TRUE(isGray()) << "nothing is above the top rank";
}

TEST_F(WeaponsTest, ANewRankHitsHarderInTheNextRun) {
    OpenTab(0, 10);
    TapOn(*Row(0).rankUpButton);
    Press("RankUp");
    // Restarts without waiting for the cards to merge: the rank has to count from the tap, not
    // from the end of the animation.
    RestartIntoRun();
    // Rare doubles the damage, adds 220% over its 50 levels, and brings this weapon's bonus of 15%.
    EXPECT_NEAR(FirstHit(), Held().GetBaseDamage() * (2 + 2.2f / 50) * 1.15f, 1);
}

TEST_F(WeaponsTest, AnEpicWithTwoStarsComparesWithItsThirdStarAndThenWithLegendary) {
    // Exactly the price from the second star to the third, so the rank-up below leaves nothing.
    OpenTab(0, 80);
    const ShopItemPtr weapon = Row(0).weaponItem;
    OwnedWeapon::Change(weapon, {Epic, 2}, 120);
    Row(0).SetUp(weapon);
    RunFrames(1);

    const WeaponCard& card = *Row(0).weaponCard;
    EXPECT_TRUE(card.title->Text().ends_with(" +2")) << card.title->Text();
    EXPECT_EQ(Row(0).levelText->Text(), "Lv: 120 / 140");
    // Counts the stars switched on by their own flag: three places are shown, and the sprite check
    // below finds two of them full.
    const auto shownStars =
        std::ranges::count_if(card.stars, [](const Ref<Image>& star) { return star->node().IsActiveSelf(); });
    EXPECT_EQ(shownStars, 3);
    const Sprite full = Gui().GetStarSpritesForWeaponRank(Epic).full;
    EXPECT_EQ(std::ranges::count_if(card.stars, [&](const Ref<Image>& star) { return star->GetSprite() == full; }), 2);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Row(0).qualityIcons[i]->GetColor() == colors::white, i < 2) << i;

    TapOn(*Row(0).rankUpButton);
    auto* popup = Gui().node().FindInChildren<WeaponRankUpController>();
    EXPECT_EQ(popup->currentMaxLevel->Text(), "140");
    EXPECT_EQ(popup->nextRankMaxLevel->Text(), "170");
    EXPECT_TRUE(popup->weaponCardNextRank->title->Text().ends_with(" +3"));
    // The next rank's attack is worked out at the weapon's present level of 120, since a rank-up
    // keeps the level.
    EXPECT_EQ(popup->nextRankAtk->Text(),
              std::to_string(ContentManager::ShopAttackValue(WeaponType::Scorpion, {Epic, 3}, 120)));
    EXPECT_EQ(popup->cost->Text(), "80 / 80");
    Press("RankUp");
    // The label keeps following the balance while it shrinks away, now at the new rank's price.
    EXPECT_EQ(popup->cost->Text(), "0 / 250");
    EXPECT_EQ(popup->cost->GetColor(), colors::red);
    RunSeconds(3);
    Tap("Tap to continue");
    RunSeconds(0.6);
    // Looked up again, because the popup of the finished rank-up has shrunk away.
    popup = Gui().node().FindInChildren<WeaponRankUpController>();
    EXPECT_EQ(popup->cost->Text(), "0 / 250");
    EXPECT_EQ(popup->currentMaxLevel->Text(), "170");
    // After the third star comes Legendary without a star, so its title carries no plus.
    EXPECT_EQ(popup->weaponCardNextRank->title->Text().find('+'), std::string::npos)
        << popup->weaponCardNextRank->title->Text();
    EXPECT_EQ(weapon->level, 120);
}

TEST_F(WeaponsTest, TheHintHoldsTheListUntilTheFirstLevel) {
    OpenTab(200);
    // The hint is decided when the tab is visited, so the test leaves and comes back with the 200
    // gold in place.
    Press("BattleTabButton");
    Press("WeaponsTabButton");
    EXPECT_TRUE(IsTextVisible("Tap to upgrade!"));
    EXPECT_FALSE(Tab().scrollRect->scrollsVertically);

    TapOn(*Row(0).levelButton);
    EXPECT_FALSE(IsTextVisible("Tap to upgrade!"));
    EXPECT_TRUE(Tab().scrollRect->scrollsVertically);
}

// The hint is for a player of the first chapter who has 200 gold for the first level of the one weapon and has never
// salvaged: each visit of the tab asks again.
TEST_F(WeaponsTest, TheHintIsOnlyForTheFirstLevelOfTheOnlyWeaponInTheFirstChapter) {
    OpenTab(200);
    const auto isHinted = [this] {
        Press("BattleTabButton");
        Press("WeaponsTabButton");
        return IsTextVisible("Tap to upgrade!");
    };
    // The starting point where all the conditions hold. Each step below breaks one of them and
    // puts it back before the next, so a missing hint has one cause.
    ASSERT_TRUE(isHinted());

    SetBalance(Gold, 199);
    EXPECT_FALSE(isHinted()) << "short of the price";
    SetBalance(Gold, 200);
    ReachChapter(2);
    EXPECT_FALSE(isHinted()) << "in the second chapter";
    ReachChapter(1);
    Starter().level = 2;
    EXPECT_FALSE(isHinted()) << "past the first level";
    Starter().level = 1;
    const ShopItemPtr second = Row(2).weaponItem;
    // Added without a purchase, so the gold stays at 200 and the number of weapons is all that
    // differs.
    PlayerPreferences::Instance().AddNewItem(second);
    EXPECT_FALSE(isHinted()) << "with a second weapon";
    PlayerPreferences::Instance().RemoveItem(*second);
    ASSERT_TRUE(isHinted());

    // Only the event is raised: the weapon and the balances stay as they were, so the hint has to
    // go by the record of a salvage.
    RootManager::eventManager->EventPerformed(TolmoEventType::WeaponSalvage);
    EXPECT_FALSE(isHinted()) << "after a salvage";
}

TEST_F(WeaponsTest, SpecsOfALockedWeaponTurnTheirPagesAndOfferNothing) {
    OpenTab(0);
    TapOn(*Row(2).weaponCard);
    const auto& specs = *Gui().node().FindInChildren<WeaponSpecsController>();
    EXPECT_EQ(specs.unlockRequirement->Text(), "Unlock with <sprite=\"coinimg\" index=0> 3000");
    EXPECT_FALSE(TapPointOfButton("EquipButton") || TapPointOfButton("SalvageButton"));
    // 14 rounds against the largest magazine of 24, as whole roots.
    EXPECT_FLOAT_EQ(specs.statBars.back().slider->Share(), 3.0f / 4);

    for (const auto& [arrow, position] : {std::pair("RightArrow", 1.0f), std::pair("LeftArrow", 0.0f)}) {
        Press(arrow);
        RunSeconds(0.5);
        EXPECT_NEAR(specs.scrollRect->HorizontalPosition(), position, 0.01f);
    }
}

// Only a drag that takes the list past 0.3 of the way to the other page turns it; a shorter one leaves the list where
// the finger let go of it, whichever page it started from.
TEST_F(WeaponsTest, TheSpecsPagesTurnOnlyWhenADragTakesThemFarEnough) {
    OpenTab(0);
    TapOn(*Row(2).weaponCard);
    ScrollView& pages = *Gui().node().FindInChildren<WeaponSpecsController>()->scrollRect;
    const Vec2 middle = PointOf(pages);
    // Turns the width from canvas units into screen pixels, which the finger's points are given
    // in.
    const float pageWidth = UiRect::Of(pages.node()).Size().x * Service<Screen>().size.x / canvasSpace::width;
    // A positive share moves the finger left, towards the second page. The result pairs the
    // position at release with the one after 1.5 seconds, so a turn or any coasting shows as a
    // difference.
    const auto drag = [&](float share) {
        const Vec2 half{share * pageWidth / 2, 0};
        fingers.Drag(middle + half, middle - half);
        const float atRelease = pages.HorizontalPosition();
        RunSeconds(1.5);
        return std::pair(atRelease, pages.HorizontalPosition());
    };

    const auto [shortOut, restOut] = drag(0.2f);
    ASSERT_LT(shortOut, 0.3f);
    EXPECT_NEAR(restOut, shortOut, 0.01f) << "no turn, and no coasting on past where it was let go";
    // The list rests near 0.2, so 0.3 more takes it to about 0.5, and it turns to the second page.
    EXPECT_EQ(drag(0.3f).second, 1) << "on from there to past 0.3";

    // The same from the other side: from 1 back to about 0.8 stays there, and 0.3 more passes 0.7
    // and returns to 0.
    const auto [shortBack, restBack] = drag(-0.2f);
    ASSERT_GT(shortBack, 0.7f);
    EXPECT_NEAR(restBack, shortBack, 0.01f);
    EXPECT_EQ(drag(-0.3f).second, 0);
}

TEST_F(WeaponsTest, EveryPreviewPlaysWithoutTouchingTheGame) {
    OpenTab(0);
    // A copy of the game's generator. If the previews draw nothing from the shared one, both still
    // give the same next number at the end.
    Random untouched = Rng();
    for (const WeaponPresentable& row : Gui().availableWeapons) {
        if (!row.showInShop) continue;
        const Ref<Node> preview = Gui().Open(row.preview);
        RunSeconds(8);
        // The preview's own scene, found through its camera. The reference is kept to see that the
        // scene goes when the preview is destroyed.
        const Ref<Node> range = preview->Get<CameraView>().camera->node().Parent();
        EXPECT_LT(std::ranges::count(range->Children(), "Zombie", &Node::name), 7) << row.name << " kills too few";
        Destroy(preview);
        // The scene is checked only after two more frames, which give the destruction time to take
        // effect.
        RunFrames(2);
        EXPECT_FALSE(range);
    }
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

}  // namespace
