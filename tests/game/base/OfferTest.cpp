/*
 * Plays the squares of the base that sell something, from the step onto a square to what a
 * purchase leaves in the run, the saved progress and the popup. A test launches a run with some
 * ground bought, steps on an offer, taps its button and then reads the run's lists or the labels
 * on the screen. Money is often written straight into the shared progress, so it matters whether
 * that happens before or after the launch and the step. In the infinite wave a popup opens later
 * and holds the game until it is closed.
 */
#include <optional>

#include "BaseFixture.h"
#include "PopupSight.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/BaseRules.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/PetController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/enemies/RangedEnemy.h"
#include "game/shop/ShopManager.h"
#include "game/ui/GUIManager.h"

class Offers : public BaseFixture {
protected:
    // Uids of offers in the chapter's own base. The follower and the vest are used in tests that
    // buy ground 102, the upgrade and the drone in tests that buy ground 103, so a launch list has
    // to match the offers a test asks for.
    static constexpr int follower = 11, vest = 12, upgrade = 13, drone = 14;

    // Searches the current run's list at each call, so a test can ask for the same uid again after
    // a restart instead of holding on to a reference from before it.
    static InteractZoneController& Offer(int uid) { return WithUid(Gameplay().interactZones, uid); }

    // The wait of 0.3 seconds lets the popup open before the tap. In the infinite wave a ring has
    // to fill first, so tests there step on the square and run a second before they call this.
    void Buy(InteractZoneController& zone) {
        StepOn(zone.node().Position());
        RunSeconds(0.3);
        Tap("BuyButton");
        RunFrames(2);
    }

    /// With plenty of wood and the ground that leads to the base's upgrade bought.
    void LaunchIntoTheInfiniteWaveWithTheBaseUpgradeBought() {
        // The flag has to be set before the launch. The two grounds are then bought in order, each
        // with time to be built, because the squares that a test looks up next come with them.
        Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
        LaunchIntoRun();
        PlayerPreferences::Instance().chapterProgress.resource = plenty;
        Ground(101).ZoneBought();
        RunSeconds(1);
        Ground(103).ZoneBought();
        RunSeconds(2);
    }

    /// Builds an enclosure up the path with one offer, of a kind that the chapter does not have.
    InteractZoneController& AddOffer(const std::string& fields) {
        // The fields are pasted in after a comma and before the closing brace of the offer, so
        // they must be one or more complete JSON pairs without a comma at the end. The offer
        // stands in the middle of the enclosure's area, at (0, 6).
        const BaseLayout layout =
            LayoutOf(R"({"id": 110, "area": [-2, 4, 2, 8], "gates": [[0, 4]], "offers": [{"id": 1, "at": [0, 6], )" +
                     fields + "}]}");
        // Hung directly under the world, which is what RemoveAnnexOf counts on when it climbs from
        // the offer to the enclosure's root. The few frames give the new nodes time to start
        // before the offer is handed out.
        Node& annex = Instantiate({"Annex", [&](Node& root) { AddBase(root, layout); }}, {Gameplay().world.Get()});
        RunFrames(5);
        return *annex.FindInChildren<InteractZoneController>();
    }
    void RemoveAnnexOf(const InteractZoneController& zone) {
        // Climbs to the ancestor just below the world, so that the walls and gates go along with
        // the offer. The zone must lie under the world, or the climb would run past the root. The
        // caller's reference is dead afterwards.
        Node* annex = &zone.node();
        while (annex->Parent() != Gameplay().world.Get()) annex = annex->Parent();
        Destroy(*annex);
        RunFrames(2);
    }
};

TEST_F(Offers, PricesFollowWhatThePlayerHasAlready) {
    LaunchWith({101, 102, 103});
    GameplayManager& run = Gameplay();
    run.chapterPriceMultiplier = 1;
    EXPECT_EQ(Offer(follower).Price(), 1000);
    EXPECT_EQ(Offer(drone).Price(), 1000);
    EXPECT_EQ(Offer(vest).Price(), 200);
    Buy(Offer(follower));
    Buy(Offer(drone));
    Offer(drone).upgradeLevel = 2;
    // Owning one follower doubles the price of the next from 1000 to 2000, and a drone offer
    // raised to level 2 costs 2500. The money shows that both purchases were charged at the
    // earlier 1000 each.
    EXPECT_EQ(Offer(follower).Price(), 2000);
    EXPECT_EQ(Offer(drone).Price(), 2500);
    EXPECT_EQ(Resource(), plenty - 2000);

    run.chapterPriceMultiplier = 1.35f;
    run.wallLevel = 2;
    EXPECT_EQ(Offer(upgrade).Price(), 2030);
    // The limit is one level above the chapter's number and stops at 5: chapter 2 allows level 3,
    // chapter 4 allows level 5, and chapter 9 still allows 5.
    for (const auto& [chapter, cap] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {9, 5}}) {
        Levels().currentChapter = chapter;
        EXPECT_EQ(InteractZoneController::MaxBaseUpgradeLevel(), cap);
    }
}

TEST_F(Offers, EverythingBoughtIsThereAfterAWaveAndAfterARestart) {
    LaunchWith({101, 102, 103});
    for (const int uid : {follower, vest, upgrade, drone}) Buy(Offer(uid));
    WithUid(Gameplay().turretSpawners, 2).Bought(2, false);
    StepOn({});
    EndWave();
    // The first pass looks at the run as the wave's end left it, the second at what the restart
    // has rebuilt from the save. Counts of exactly one catch both a purchase that is lost and one
    // that is restored twice.
    for (int launch = 0; launch < 2; ++launch) {
        RunSeconds(1);
        EXPECT_EQ(Gameplay().playerPets.size(), 1);
        EXPECT_EQ(Gameplay().world->FindAllInChildren<RangedEnemy>().size(), 1);
        EXPECT_EQ(Gameplay().world->FindAllInChildren<PetController>().size(), 1);
        EXPECT_EQ(Gameplay().collectedItems->size(), 1);
        EXPECT_FALSE(Offer(vest).node().IsActive());
        // A wall of level 1 has 140 hit points and the upgrade adds 100.
        EXPECT_EQ(Walls().front()->hp, 240);
        EXPECT_EQ(WithUid(Gameplay().turretSpawners, 2).turret->turretLevel, 2);
        RestartIntoRun();
    }
}

TEST_F(Offers, TheUpgradeStaysOpenAndSellsOnceForADoubleTapUpToTheChaptersLimit) {
    LaunchWith({101, 103});
    Levels().currentChapter = 2;
    StepOn(Offer(upgrade).node().Position());
    for (const char* text : {"Lv. 1", "140", "+100"}) EXPECT_TRUE(IsTextVisible(text)) << text;
    Button& button = *Hero().interactor->currentPopupInteract->button;
    button.Click();
    // The second click comes in the same frame as the first and must not sell, so the level is 2
    // and not 3. After 0.9 seconds the lock is over, and the third click buys level 3, the limit
    // in chapter 2. The hit points shown go from 140 to 340, two steps of 100.
    button.Click();
    EXPECT_EQ(Gameplay().wallLevel, 2);
    RunSeconds(0.9);
    button.Click();
    RunFrames(2);
    for (const char* text : {"Lv. 3", "340", "MAX"}) EXPECT_TRUE(IsTextVisible(text)) << text;
    EXPECT_FALSE(IsTextVisible("+100"));
}

// The popup of the upgrade stays open after a purchase. Once the lock against a double tap lets the button go, it
// looks as the next price allows: greyed out when what is left cannot pay for it.
TEST_F(Offers, AfterAnUpgradeTheButtonIsGreyedWhenTheRestCannotPayTheNext) {
    LaunchWith({101, 103});
    // Exactly the price: enough to make the button live, with nothing left after the purchase.
    PlayerPreferences::Instance().chapterProgress.resource = Offer(upgrade).Price();
    StepOn(Offer(upgrade).node().Position());
    const Button& button = *Hero().interactor->currentPopupInteract->button;
    ASSERT_TRUE(button.IsInteractable());
    Tap("BuyButton");
    RunFrames(2);
    ASSERT_EQ(Gameplay().wallLevel, 2);
    RunSeconds(1);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(Offers, InTheInfiniteWaveTheBaseShowsAnUpgradeWhileItsPopupHoldsTheGame) {
    LaunchIntoTheInfiniteWaveWithTheBaseUpgradeBought();
    // How a wall stands before the purchase. The upgrade animates the walls while the popup holds
    // the game, so an animation that stops with the game would leave them shifted, scaled or
    // tilted against these values.
    struct Rest {
        Ref<WallController> wall;
        Vec3 place;
        float scale = 0;
    };
    std::vector<Rest> rest;
    for (const Ref<WallController>& wall : Walls())
        rest.push_back({wall, wall->node().Position(), wall->node().LocalScale().x});
    ASSERT_FALSE(rest.empty());
    // The purchase repairs the walls as well.
    WallController& fallen = *rest.front().wall;
    // A hit for all its remaining hit points brings the first wall down, so the checks below also
    // cover a wall that has to get up again, not just ones that were standing.
    fallen.GetHit(fallen.hp);
    RunSeconds(1);

    // Enough for the upgrade and for a turret, but not for both.
    const TurretSpawner& spot = WithUid(Gameplay().turretSpawners, 1);
    // Before the purchase either one can be paid for, so the turret's square is fully opaque.
    // Paying for the upgrade leaves 10 less than the turret costs, so its square has to dim, and
    // that while the game is still held.
    PlayerPreferences::Instance().chapterProgress.resource = Offer(upgrade).Price() + spot.Price() - 10;
    Gameplay().UpdateZonesAffordableStatus();

    StepOn(Offer(upgrade).node().Position());
    RunSeconds(1);
    ASSERT_TRUE(GameplayManager::isGamePaused());
    EXPECT_FLOAT_EQ(spot.bg->color.a, 1);
    Tap("BuyButton");
    RunSeconds(1);
    EXPECT_TRUE(GameplayManager::isGamePaused());
    EXPECT_EQ(Gameplay().wallLevel, 2);
    EXPECT_FLOAT_EQ(spot.bg->color.a, unaffordableAlpha);
    for (const auto& [wall, place, scale] : rest) {
        EXPECT_EQ(wall->level, 2);
        EXPECT_NEAR(wall->node().LocalScale().x, scale, 1e-4f);
        EXPECT_LT(Distance(wall->node().Position(), place), 1e-3f);
        EXPECT_LT(Angle(wall->animTransform->LocalRotation(), {}), 0.1f);
    }
    // The dust of their landing blows away, rather than hanging at the foot of every wall until the popup closes.
    RunSeconds(1);
    ASSERT_TRUE(GameplayManager::isGamePaused());
    for (const Ref<ParticleEffect>& dust : Gameplay().world->FindAllInChildren<ParticleEffect>())
        EXPECT_FALSE(dust->IsPlaying() && dust->node().name == "Poof");
}

// What is left after a purchase is measured against the prices that the purchase has raised: the next upgrade of the
// base costs more than the one just paid.
TEST_F(Offers, InTheInfiniteWaveAnUpgradeThatTheRestCannotPayForIsDimmedAtOnce) {
    LaunchIntoTheInfiniteWaveWithTheBaseUpgradeBought();
    InteractZoneController& zone = Offer(upgrade);
    const int firstPrice = zone.Price();
    // The purchase leaves exactly the first price. Measured against that old price the square
    // would stay bright; measured against the raised one it must dim. The assertion on the saved
    // money further down makes sure that the next price really is out of reach.
    PlayerPreferences::Instance().chapterProgress.resource = 2 * firstPrice;
    Gameplay().UpdateZonesAffordableStatus();
    RunSeconds(0.5);
    ASSERT_FLOAT_EQ(zone.bg->color.a, 1);

    StepOn(zone.node().Position());
    RunSeconds(1);
    Tap("BuyButton");
    RunSeconds(1);
    ASSERT_EQ(Gameplay().wallLevel, 2);
    ASSERT_LT(SavedProgress().resource, zone.Price());
    EXPECT_FLOAT_EQ(zone.bg->color.a, unaffordableAlpha);
}

TEST_F(Offers, InTheInfiniteWaveThePauseMenuLeavesTheFightHeldWhileTheBasesPopupIsOpen) {
    LaunchIntoTheInfiniteWaveWithTheBaseUpgradeBought();
    StepOn(Offer(upgrade).node().Position());
    RunSeconds(1);
    ASSERT_TRUE(GameplayManager::isGamePaused());

    Tap("PauseButton");
    RunSeconds(0.5);
    Tap("DoneButton");
    RunSeconds(1);
    // The menu and the popup both hold the game. Closing the menu gives up its own hold, and the
    // fight must wait until the popup is closed as well.
    EXPECT_TRUE(GameplayManager::isGamePaused());

    Tap("CloseButton");
    RunSeconds(1);
    EXPECT_FALSE(GameplayManager::isGamePaused());

    // Leaving the run from there still ends it.
    StepOn({});
    // He has to leave the square and come back, since the popup opens on a new visit. The run is
    // then left with both holds in place, and the fail screen must still come up within ten
    // seconds.
    StepOn(Offer(upgrade).node().Position());
    RunSeconds(1);
    ASSERT_TRUE(GameplayManager::isGamePaused());
    Tap("PauseButton");
    RunSeconds(0.5);
    Tap("ExitButton");
    RunSeconds(0.5);
    Tap("ConfirmButton");
    EXPECT_TRUE(game.RunUntil(10, [] { return Gui().guiActiveState == UIState::FailLevel; }));
}

TEST_F(Offers, NothingIsSoldToAPlayerWhoCannotPayWhenHeTaps) {
    LaunchWith({101, 103});
    StepOn(Offer(drone).node().Position());
    // The money is taken away after he has stepped on the square, so the refusal has to come from
    // what he owns at the tap. The 10 must be left untouched.
    PlayerPreferences::Instance().chapterProgress.resource = 10;
    Buy(Offer(drone));
    EXPECT_FALSE(Offer(drone).isBought);
    EXPECT_EQ(Resource(), 10);
}

TEST_F(Offers, AFollowerCanBeHiredBeforeHeIsOnShowAndIsHealedOrReplacedAfterAWave) {
    LaunchWith({});
    InteractZoneController& zone = AddOffer(R"("kind": "Follower")");
    Gameplay().interactZones.emplace_back(zone);
    // AddOffer runs just five frames, too few for the soldier on show to appear. Buying at this
    // moment must not lead to two soldiers later, which is why the count after 1.5 seconds
    // includes inactive ones.
    ASSERT_FALSE(zone.enemy);
    zone.SoldierBought();
    RunSeconds(1.5);
    const Ref<RangedEnemy> first = zone.enemy;
    EXPECT_EQ(Gameplay().world->FindAllInChildren<RangedEnemy>(Search::IncludeInactive).size(), 1);

    first->actor->hpBarController->currentHp = 1;
    EndWave();
    EXPECT_EQ(first->actor->hpBarController->currentHp, HeroBar().maxHp);
    // The living follower was healed to the hero's maximum and kept. A dead one is replaced by
    // another object, and the list of pets must then hold the new actor alone, without the dead
    // one.
    first->actor->HandleDeath({});
    EndWave();
    EXPECT_NE(zone.enemy, first);
    EXPECT_EQ(Gameplay().playerPets, std::vector{zone.enemy->actor});
}

TEST_F(Offers, AFollowerWhoseSquareIsHiddenAtOnceGoesOnShowAfterTheWave) {
    LaunchWith({});
    InteractZoneController& zone = AddOffer(R"("kind": "Follower")");
    // The wave starts before the soldier on show has appeared, so the square is hidden with none.
    // The 1.5 seconds prove that he does not turn up during the wave; the same time after it must
    // bring him.
    Gameplay().OnWaveStart();
    RunSeconds(1.5);
    EXPECT_FALSE(zone.enemy);
    EndWave();
    RunSeconds(1.5);
    EXPECT_TRUE(zone.enemy && zone.enemy->isShowcase);
}

TEST_F(Offers, ATowerMovesThePlayerAsideAndShootsFromItsDeck) {
    LaunchWith({101});
    // With the hero's own attack switched off, the zombie's death can be put down to the tower.
    Hero().attacker->SetEnabled(false);
    InteractZoneController& zone = AddOffer(R"("kind": "Tower")");
    RunSeconds(1.5);
    EXPECT_FALSE(zone.enemy);
    Buy(zone);
    EXPECT_GT(Distance(Hero().node().Position(), zone.node().Position()), 2);

    Waves().StartWave();
    Waves().EndSpawning();
    const Ref<Enemy> zombie = SpawnEnemy("ZombieEnemy1", zone.node().Position() + Vec3(-7, 0, 0));
    // The zombie stands still seven units to the side, so the soldier has to reach it with his
    // shots. The last check is that he has not left his place on the deck to do so.
    zombie->StopBotEntirely();
    EXPECT_TRUE(game.RunUntil(15, [&] { return !zombie || zombie->isDead(); }));
    EXPECT_LT(Distance(zone.enemy->node().Position(), zone.petSpawnPoint->Position()), 0.01f);
}

TEST_F(Offers, ABetterDroneReplacesTheOldOneAndKeepsItsEffects) {
    LaunchWith({101, 103});
    Offer(drone).upgradeEffect = BulletEffect::Frost;
    Buy(Offer(drone));
    Buy(AddOffer(R"("kind": "Drone", "level": 2, "effect": "Fire")"));

    // The level comes from the newer drone, while the effects of both are joined in the order of
    // purchase. The same list must be in the save and on the one drone that flies, or the two
    // would differ after a restart.
    const std::vector effects{BulletEffect::Frost, BulletEffect::Fire};
    const std::vector<Pet>& saved = PlayerPreferences::Instance().playerData.pets;
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].level, 2);
    EXPECT_EQ(saved[0].bulletEffects, effects);
    ASSERT_EQ(Gameplay().world->FindAllInChildren<PetController>().size(), 1);
    EXPECT_EQ(Gameplay().petControllers.at(0)->bulletEffects, effects);
}

TEST_F(Offers, ADroneOfTheInfiniteWaveLeavesTheSavedOneAlone) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    LaunchIntoRun();
    PlayerPreferences& save = PlayerPreferences::Instance();
    // A plain pet of level 1 without effects. Had the purchase reached the save, it would show
    // there as level 2 or as the Fire effect.
    save.SavePets({Pet()});
    save.chapterProgress.resource = plenty;
    InteractZoneController& zone = AddOffer(R"("kind": "Drone", "level": 2, "effect": "Fire")");
    StepOn(zone.node().Position());
    RunSeconds(1);
    Buy(zone);
    EXPECT_TRUE(zone.isBought);
    ASSERT_EQ(save.playerData.pets.size(), 1);
    EXPECT_EQ(save.playerData.pets[0].level, 1);
    EXPECT_TRUE(save.playerData.pets[0].bulletEffects.empty());
}

TEST_F(Offers, ADroneOfTheInfiniteWaveFliesAgainWhenTheChapterIsResumed) {
    LaunchIntoTheInfiniteWaveWithTheBaseUpgradeBought();
    // The resumed drone is put together from two sources: its level from the offer bought in this
    // run, its effects from the saved pet. Poison is there to make the second source visible.
    const Pet kept{.bulletEffects = {BulletEffect::Poison}};
    PlayerPreferences::Instance().SavePets({kept});
    StepOn(Offer(drone).node().Position());
    RunSeconds(1);
    Buy(Offer(drone));
    ASSERT_TRUE(Offer(drone).isBought);
    const int paid = Resource();

    RestartIntoRun();
    const std::vector drones = Gameplay().world->FindAllInChildren<PetController>();
    ASSERT_EQ(drones.size(), 1);
    EXPECT_EQ(drones[0]->owner, Hero().actor);
    EXPECT_EQ(drones[0]->level, Offer(drone).upgradeLevel);
    EXPECT_EQ(drones[0]->bulletEffects, kept.bulletEffects);
    EXPECT_EQ(Gameplay().petControllers, std::vector{drones[0]});
    EXPECT_FALSE(Offer(drone).node().IsActive());
    // Giving the drone back on resuming must not charge for it a second time.
    EXPECT_EQ(Resource(), paid);
    const std::vector<Pet>& saved = PlayerPreferences::Instance().playerData.pets;
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].level, kept.level);
    EXPECT_EQ(saved[0].bulletEffects, kept.bulletEffects);
}

// The short popup of every kind of offer names it, says what it does and how it is bought; an item's name has the color
// of its quality. The shop's has only its way in, without a price.
TEST_F(Offers, EachOfferIsWordedForWhatItSells) {
    LaunchWith({101});
    const std::string vestName = Gui().GetArmorPresentableFrom(ArmorType::LightVest)->name;
    const int vestArmor = Gui().GetArmorPresentableFrom(ArmorType::LightVest)->armor;
    const std::string rifleName = Gui().GetWeaponPresentableFrom(WeaponType::AK)->name;
    const ShopManager& shop = *RootManager::shopManager;
    struct Wording {
        std::string fields, title, description, verb;
        std::optional<Color> titleColor;
    };
    // A drone without a level is worded as level 1, and an effect replaces the plain description.
    // The title's color is given for items alone and is left unchecked for the other kinds.
    for (const Wording& offer : std::vector<Wording>{
             {R"("kind": "Follower")", "HIRE SOLDIER", "Strong rifleman follower", "HIRE"},
             {R"("kind": "Tower")", "HIRE SOLDIER", "Strong rifleman tower", "HIRE"},
             {R"("kind": "Drone")", "Lv.1 DRONE", "Buy Attack Drone", "BUY"},
             {R"("kind": "Drone", "level": 3, "effect": "Electric")", "Lv.3 DRONE",
              "Adds Electric effect\n++ Increased Damage", "BUY"},
             {R"("kind": "Armor", "item": "LightVest", "quality": "Rare")", "Rare " + vestName,
              fmt::format("+{} ARMOR", vestArmor), "BUY", shop.rareColor},
             {R"("kind": "Weapon", "item": "AK", "quality": "Epic")", "Epic " + rifleName, "", "BUY", shop.epicColor},
         }) {
        SCOPED_TRACE(offer.fields);
        InteractZoneController& zone = AddOffer(offer.fields);
        StepOn(zone.node().Position());
        RunSeconds(0.5);
        const Ref<InteractPopUpController> popup = Hero().interactor->currentPopupInteract;
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->title->Text(), offer.title);
        EXPECT_EQ(popup->description->Text(), offer.description);
        EXPECT_EQ(popup->buttonTitle->Text(), offer.verb);
        if (offer.titleColor) EXPECT_EQ(popup->title->GetColor(), *offer.titleColor);
        EXPECT_FALSE(popup->currentStats->node().IsActive());
        EXPECT_FALSE(popup->secondaryButtonText->node().IsActive());
        // He steps off before the square is destroyed under him, and the next offer is then built
        // on an empty place. Two enclosures there at once would leave it open whose popup is read.
        StepOn({});
        RemoveAnnexOf(zone);
    }

    InteractZoneController& vendor = AddOffer(R"("kind": "Shop")");
    StepOn(vendor.node().Position());
    RunSeconds(0.5);
    const Ref<InteractPopUpController> popup = Hero().interactor->currentPopupInteract;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->title->Text(), "EQUIPMENT SHOP");
    EXPECT_EQ(popup->description->Text(), "Discover new weapons, armors and more!");
    EXPECT_EQ(popup->secondaryButtonText->Text(), "ENTER");
    EXPECT_TRUE(popup->secondaryButtonText->node().IsActive());
    // The shop turns the other offers' layout around: the secondary text is shown, and the verb,
    // the price and the coin are hidden.
    for (const Node* hidden : {&popup->buttonTitle->node(), &popup->price->node(), &popup->moneyIcon->node()}) {
        EXPECT_FALSE(hidden->IsActive()) << hidden->name;
    }
}

TEST_F(Offers, HigherDifficultiesSellNoLootAndTheShopOnlyClosesItsPopup) {
    LaunchWith({101});
    Buy(AddOffer(R"("kind": "Shop")"));
    EXPECT_FALSE(Hero().interactor->IsAnyPopupActive());
    EXPECT_EQ(Resource(), plenty);

    // The difficulty is raised before ground 102 is bought, so its offers appear under the new
    // rule: the vest stays hidden even after a wave, while the follower is still for sale.
    Levels().currentDifficulty = 2;
    Ground(102).ZoneBought();
    RunSeconds(1);
    EndWave();
    EXPECT_FALSE(Offer(vest).node().IsActive());
    EXPECT_TRUE(Offer(follower).node().IsActive());
}

// The camera follows the player, so the popup over an offer moves the other way as he steps about on its square: it
// never reaches down over his hit points, the tall popup of the base's upgrade nor a short one.
TEST_F(Offers, ThePopupStaysAboveThePlayersHitPoints) {
    LaunchWith({101, 102, 103});
    for (const Vec2& size : {Vec2(600, 1200), Vec2(390, 844)}) {
        Service<Screen>().size = size;
        for (const int uid : {upgrade, vest}) {
            for (const float ahead : {-1.2f, 0.f, 1.2f}) {
                SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", offer " << uid << ", " << ahead);
                // Going back to the origin closes the popup, so each of the three places on the
                // square is tried with a newly opened one, after a second for the camera to
                // settle.
                StepOn({});
                RunSeconds(1);
                StepOn(Offer(uid).node().Position() + Vec3(0, 0, ahead));
                RunSeconds(1);
                ASSERT_TRUE(Hero().interactor->currentPopupInteract);

                const UiSurvey survey = UiSurvey::Take();
                const Node& hpText = Hero().actor->hpBarController->hpText->node();
                const auto hp =
                    std::ranges::find(survey.labels, &hpText, [](const auto& label) { return label.node.Get(); });
                // Reading the rectangle needs a label that was found, so the test stops here if
                // the survey does not list the hit points.
                ASSERT_NE(hp, survey.labels.end());
                for (const char* part : {"Panel", "Pointer"}) {
                    if (const std::optional<Rect> rect = UiSurvey::Locate(part)) {
                        // Screen y grows downwards, so the part's lower edge must have the smaller
                        // value. A part that cannot be located is passed over.
                        EXPECT_LT(rect->max.y, hp->rect.min.y) << part;
                    }
                }
            }
        }
    }
}

// On a narrow phone and on a tall one, the popups of the offers are as wide as the game's other world popups, the base
// upgrade's as high and the others as high as their short view, and read as they do: the longest name of an item too.
TEST_F(Offers, ThePopupsAreFullSizedAndReadOnEveryPhone) {
    for (const Vec2& size : {Vec2(390, 844), Vec2(1170, 2532)}) {
        game.Quit();
        // The size is a launch setting, so the running game is quit before it changes. Heights are
        // given for a screen 600 wide: on 390 pixels the scale is 0.65 and the full 300 become
        // 195, on 1170 it is 1.95 and they become 585.
        game.settings.screenSize = size;
        LaunchWith({101, 102, 103});
        for (const auto& [kind, height] : {std::pair{std::string(R"("kind": "Upgrade")"), PopupSight::fullHeight},
                                           {R"("kind": "Armor", "item": "HeavyBoots", "quality": "Legendary")", 217.5f},
                                           {R"("kind": "Shop")", 217.5f}}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, kind));
            InteractZoneController& zone = AddOffer(kind);
            StepOn(zone.node().Position());
            RunSeconds(0.5);
            const Ref<InteractPopUpController> popup = Hero().interactor->currentPopupInteract;
            ASSERT_TRUE(popup);
            PopupSight::Expect(*popup, height);
            StepOn({});
            RemoveAnnexOf(zone);
        }
    }
}
