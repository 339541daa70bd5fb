/*
 * Kills a game process at a random moment and checks that the save it leaves loads and has no
 * purchase half made. `PlayUntilKilled` runs in the child process that `ASSERT_EXIT` makes; the
 * parent then opens the same folder and compares `Books` with those taken at the start. Only one
 * game may use the folder at a time, so each `HeadlessGame` of the parent must be gone before the
 * next child begins.
 */
#include <csignal>
#include <ctime>

#include "app/abuse/Abuse.h"
#include "drive/bot/Bot.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/weapons/OwnedWeapon.h"
#include "game/menus/weapons/WeaponDisplay.h"
#include "game/ui/catalogue/ItemPresentable.h"
#include "support/GameTest.h"

namespace {

using Amounts = std::map<CurrencyType, int>;

/// The prices of the weapons, their levels and ranks, and the talents that the player owns.
Amounts PricesOfGoods() {
    const PlayerData& player = PlayerPreferences::Instance().playerData;
    Amounts prices;
    for (const PlayerTalent& talent : player.unlockedTalents) prices[talent.currencyType] += talent.cost;
    for (const ShopItemPtr& item : player.items) {
        if (item->itemType != ItemType::Weapon) continue;
        const WeaponPresentable& row = WeaponDisplay::RowOf(*item);
        // A weapon without a refund of its own counts at the flat salvage cost.
        const auto [essence, gold] = OwnedWeapon::Refund(*item).value_or(ContentManager::SalvageCost());
        prices[WeaponDisplay::UnlockCurrencyOf(row)] += row.unlockAmount;
        prices[CurrencyType::Gold] += gold;
        prices[CurrencyType::WeaponEssence] += essence;
    }
    return prices;
}

/// Balance and goods, less all that was ever earned. Neither playing nor a whole purchase changes it.
Amounts Books() {
    Amounts prices = PricesOfGoods();
    Amounts books;
    for (CurrencyType type : {CurrencyType::Gold, CurrencyType::Premium, CurrencyType::WeaponEssence}) {
        // 300 gold left, goods for 200 and 500 earned give 0; with the gold paid but the goods
        // lost it would be -200. A save that starts rich need not give 0: the sum must only stay
        // unchanged.
        books[type] = RootManager::currencyManager->GetCurrency(type) + prices[type] -
                      RootManager::eventManager->GetValueFor(type);
    }
    return books;
}

/// The signal comes from the system, so it falls anywhere in a frame or a write.
void KillThisProcessIn(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    // Real time, unlike the game's clock. The nanoseconds must stay below a full second, so
    // `microseconds` must be below 1,000,000.
    const itimerspec delay{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_nsec = microseconds * 1000}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) _exit(1);
}

void Shop(HeadlessGame& game, Fingers& fingers, Random& random) {
    const bool hasBought =
        random.Value() < 0.8f && TapAnyOf({"BuyButton", "LevelButton", "RankUp", "BuyTalentButton"}, fingers, random);
    if (!hasBought) {
        TapAnyOf({"WeaponsTabButton", "Talent", "SpecialTalent", "AnnouncementCover", "Continue", "Close", "Cancel",
                  "ClaimLogin"},
                 fingers, random);
    }
    // Also moves the clock, without which the caller's timed loop would not reach its end.
    game.RunSeconds(0.3);
}

[[noreturn]] void PlayUntilKilled(const App::Settings& settings) {
    HeadlessGame game(settings);
    Fingers fingers(game);
    Random random(settings.seed);
    game.FinishLoading();
    // Of the seeds 1 to 5, only 3 plays a chapter.
    const bool isShopping = settings.seed % 3 != 0;
    const auto playOn = [&] {
        isShopping ? Shop(game, fingers, random) : void(Bot(game, fingers).Play(1, Bot::Goal::Win));
        // A failure recorded in the child does not reach the parent, but an exit that is not the
        // expected signal does.
        if (testing::Test::HasFailure()) _exit(1);
    };
    if (!isShopping) StartChapter(game, random);
    for (const double end = game.clock.Seconds() + random.Range(5, 30); game.clock.Seconds() < end;) playOn();
    KillThisProcessIn(random.Range(1, 20'000));
    for (;;) playOn();
}

TEST(KilledGame, AlwaysLoadsWithNoPurchaseHalfMade) {
    // Each save is killed a few times, while there is still plenty to buy.
    constexpr int killsPerSave = 5;
    Random random(1);
    for (int round = 0; round < (IsLongRun() ? 40 : 1); ++round) {
        const files::TemporaryFolder folder;
        App::Settings settings{.dataFolder = folder.Path(),
                               .config = ShippedConfig(round % 2 ? "infinite" : "standard")};
        Amounts books;
        Amounts firstGoods;
        {
            HeadlessGame game(settings);
            InstallSave(game, Career::Late, random);
            game.FinishLoading();
            books = Books();
            firstGoods = PricesOfGoods();
        }
        for (int kill = 1; kill <= killsPerSave; ++kill) {
            // Round 0 has the seeds 1 to 5 and round 1 has 6 to 10, so none comes twice.
            settings.seed = round * killsPerSave + kill;
            SCOPED_TRACE(fmt::format("seed {}", settings.seed));
            ASSERT_EXIT(PlayUntilKilled(settings), testing::KilledBySignal(SIGKILL), "");

            HeadlessGame game(settings);
            game.FinishLoading();
            ASSERT_THAT(Service<Prefs>().All(),
                        testing::Each(testing::Key(testing::Not(testing::HasSubstr("_damaged")))));
            ASSERT_EQ(Books(), books);
            // Guards against a pass in which no purchase was ever under way. Asked only after the
            // last kill, as a single spell may buy nothing.
            if (kill == killsPerSave) EXPECT_NE(PricesOfGoods(), firstGoods) << "nothing was bought";
        }
    }
}

}  // namespace
