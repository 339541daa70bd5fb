/*
 * Launches the game on stored and on damaged saves, and checks that sound records load unchanged
 * while bad ones are replaced without harming their neighbours. Install puts raw values into the
 * store while the game is stopped, a launch reads them, and the managers are then made to write
 * their records back so that the store can be compared after quitting. The fixture saves lie in a
 * folder beside the program, and the expected texts and numbers depend on them.
 */
#include "engine/prefs/Record.h"
#include "game/core/CoreTest.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/publishing/DataManager.h"
#include "game/menus/FooterController.h"
#include "game/run/BossLevelRecord.h"
#include "game/shop/chest/UnopenedChests.h"
#include "support/ReadSave.h"

namespace {

enum class Damage { Empty, CutShort, Float, Largest, Lowest, HugeText };

// Apart from CutShort, the kinds of damage ignore the type of the sound value, so a text key may
// receive a float and an integer key a text. CutShort keeps the first half of a text, five
// characters out of ten, and turns a number into the text "1".
PrefValue Damaged(const PrefValue& sound, Damage damage) {
    const auto* text = std::get_if<std::string>(&sound);
    switch (damage) {
        case Damage::Empty: return "";
        case Damage::CutShort: return text ? text->substr(0, text->size() / 2) : "1";
        case Damage::Float: return 1.5f;
        case Damage::Largest: return std::numeric_limits<int>::max();
        case Damage::Lowest: return std::numeric_limits<int>::min();
        case Damage::HugeText: return std::string(100'000, '9');
    }
    return sound;
}

/// A chapter saved before partly paid zones, owed picks, the maximum and owed hit points were kept comes back with none
/// of them, and nothing else new.
PrefValue WithPaymentsPicksAndHpKept(const PrefValue& saved) {
    // This throws if the value is not a text, so it only suits keys that hold JSON.
    std::string text = std::get<std::string>(saved);
    for (const auto& [key, none] : {std::pair{R"("zonePayments":)", "[]"}, std::pair{R"("upgradesOwed":)", "0"},
                                    std::pair{R"("maxHp":)", "0"}, std::pair{R"("owedHp":)", "0"}}) {
        // The new field goes just before the closing brace, so the text must be an object with at
        // least one field and nothing after the brace. With `{"hp":5}` the first pass gives
        // `{"hp":5,"zonePayments":[]}`. The result is compared as text, so the order of the list
        // above must be the order in which the game writes these fields.
        if (text.find(key) == std::string::npos) text.insert(text.size() - 1, std::string(",") + key + none);
    }
    return text;
}

class OldSaveTest : public CoreTest {
protected:
    const std::filesystem::path folder = files::ProgramFolder() / "fixtures/saves";
    const PrefValues played = ReadSave(folder / "third-chapter.json");

    // The game is stopped first, so that nothing it writes on quitting can replace the values put
    // here. Keys that are not in the given save stay as they are, which lets ExpectSurvived lay
    // damaged values over sound ones with a second call.
    void Install(const PrefValues& save) {
        game.Quit();
        for (const auto& [key, value] : save) Put(key, value);
    }

    /// The played save after a launch has added every other kind of key that the game writes.
    PrefValues SaveWithEveryKey() {
        Install(played);
        Launch();
        RunSeconds(1);
        for (TolmoEventType type : EnumValues<TolmoEventType>()) Events().EventPerformed(type);
        for (CurrencyType type : EnumValues<CurrencyType>()) Events().CurrencyEventPerformed(type, 1);
        BossLevelRecord::SetBossHpPercentage(1, 0.5f);
        BossLevelRecord::NoteStart(1);
        UnopenedChests().Save();
        // The game only reads these, but the publisher's other programs may have left them on the device.
        for (const char* key : {"QO_Cur_Soft", "QO_Cur_Hard", "QO_PlayerLevel"}) Put(key, 12);
        Put("QO_PlayerPseudo", "Player#321");
        Put("QO_EnableMusic", 0);
        const PrefValues save = Service<Prefs>().All();
        // These keys come from the launch and not from explicit calls above. If one were missing,
        // the damage test would pass without ever having damaged it.
        for (const char* key : {"Game_Options", "FeatureProgress", "is_boss_unlocked"}) {
            EXPECT_TRUE(save.contains(key)) << key;
        }
        return save;
    }

    /// Writes the records back from memory, so that the store shows what was understood of them.
    void UseEverythingAndQuit() {
        for (MenuTab tab : EnumValues<MenuTab>()) {
            Ui().footer->SelectNavigationTab(tab, true);
            RunFrames(2);
        }
        // SaveWithEveryKey stored 0.5 for this level, and 1.0 is what a damaged key falls back to.
        EXPECT_THAT(BossLevelRecord::GetBossHpPercentage(1), testing::AnyOf(0.5f, 1.0f));
        BossLevelRecord::IsBossPlayable(Ui().GetBossLevel(1));
        EXPECT_THAT(RootManager::adManager->GetDailyRvLeftAmount(DailyRvType::Chest), testing::AnyOf(0, 4, 5));
        Save().SavePlayerData();
        Save().SaveChapterProgress();
        Save().SaveUltimateSkillsData();
        // The results of the getters from here on are dropped. The calls matter because they read
        // their records, which must not fail whatever was stored.
        Save().GetLastEnergyTimerStartTime();
        Save().GetEquippedUltimateSkill();
        Talents().GetPlayerTitle();
        for (const GameQuest& quest : Quests().questData->dailyQuests) QuestManager::GetQuestDescription(quest);
        for (auto kind : {AnalyticsHelper::ItemKind::SoftCurrency, AnalyticsHelper::ItemKind::Energy}) {
            AnalyticsHelper::TrackCurrencyTransaction(0, "default", Source::Ignore, kind);
        }
        Service<DataManager>().Pseudo.ToString();
        Service<DataManager>().EnableMusic.ToString();
        game.Quit();
    }

    /// One launch with these values in place of the sound ones. The other keys must come out unchanged.
    void ExpectSurvived(const PrefValues& damaged, const PrefValues& sound) {
        Install(sound);
        Install(damaged);
        Launch();
        UseEverythingAndQuit();

        // Without their date, missions and gifts are rightly dealt anew.
        const bool hasNewMissions = damaged.contains("MISSIONS_DAILY_DATE") || damaged.contains("MISSIONS_WEEKLY_DATE");
        const bool hasNewGifts = damaged.contains("dailyRvGiftResetDay");
        for (const auto& [key, value] : sound) {
            // It lists the tabs' instance numbers, which differ in every launch.
            if (key == "FeatureProgress") continue;
            // A changed record is excused only when its own date was damaged. With
            // "dailyRvGiftResetDay" damaged, "dailyRvGift_Gold" may differ, but "MISSIONS" must
            // still be the same.
            const bool isDealtAnew = key == "MISSIONS" ? hasNewMissions : key.starts_with("dailyRvGift") && hasNewGifts;
            // A damaged key is not compared at all, since it is enough that the game got through
            // the session with it.
            if (!damaged.contains(key) && !isDealtAnew) EXPECT_EQ(game.Get(key), value) << key;
        }
    }
};

TEST_F(OldSaveTest, EveryCheckedInSaveLoadsWithNothingLost) {
    for (const auto& path : files::List(folder, ".json")) {
        const PrefValues save = ReadSave(path);
        Install(save);
        game.Launch();
        // Writing the loaded record out again must give the stored text character for character,
        // so a field that is dropped, added or moved shows here. A fixture without one of these
        // three keys makes at() throw.
        EXPECT_EQ(PrefValue(ToJson(Save().playerData)), save.at("player_progress")) << path;
        EXPECT_EQ(PrefValue(ToJson(Save().chapterProgress)), WithPaymentsPicksAndHpKept(save.at("chapter_progress")))
            << path;
        EXPECT_EQ(PrefValue(ToJson(Save().ultimateSkillsData)), save.at("ultimate_skills_progress")) << path;
        Launch();
        for (const ShopItemPtr& item : Save().playerData.items) EXPECT_TRUE(Ui().GetItemPresentableFrom(*item));
    }
}

// The expected numbers are those of third-chapter.json and change only together with it.
TEST_F(OldSaveTest, TheManagersPickUpAPlayedSave) {
    Install(played);
    Launch();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Gold), 8450);
    EXPECT_EQ(Ui().GetWeaponPresentableFrom(Save().GetEquippedItemFor(ItemType::Weapon)->uid)->weaponType,
              WeaponType::HM47);
    EXPECT_EQ(Save().GetEquippedUltimateSkill().value().ultimateType, PlayerUltiType::MeteorStrike);
    EXPECT_TRUE(Talents().isSkillAtStartUnlocked);
    EXPECT_EQ(Quests().questData->dailyQuests.at(1).progress, 640);
    EXPECT_EQ(Quests().currentOverallRewardQuestCount, 7);
    EXPECT_EQ(Content().GetNextLegendaryChestIndex(), 26);
    EXPECT_EQ(Events().GetValueFor(CurrencyType::Gold), 98'000);
}

TEST_F(OldSaveTest, DamageUnderAnyKeyIsSurvivedAndSparesTheOthers) {
    const PrefValues sound = SaveWithEveryKey();

    // Every key gets every kind of damage, with a third of the keys hit in each launch.
    constexpr int groups = 3;
    for (Damage damage : EnumValues<Damage>()) {
        // The map is walked in the same order for each group, so the groups share out the keys
        // without overlap: of seven keys, group 0 takes the first, fourth and seventh. Six kinds
        // of damage in three groups make 18 launches. The keys left sound in each launch are what
        // shows whether damage spreads.
        for (int group = 0; group < groups; ++group) {
            SCOPED_TRACE(fmt::format("{} in group {}", EnumName(damage), group));
            PrefValues damaged;
            int index = 0;
            for (const auto& [key, value] : sound) {
                if (index++ % groups == group) damaged[key] = Damaged(value, damage);
            }
            ExpectSurvived(damaged, sound);
        }
    }
}

TEST_F(OldSaveTest, ARecordWithImpossibleValuesIsSetAsideAndRestoredFromTheLastLaunch) {
    Install(played);
    Launch();
    // Each text is well-formed JSON, so only checks of types and ranges can turn it down. For
    // example, 99999999999 does not fit a 32-bit int, and [3] is an array where the record is an
    // object.
    const std::pair<std::string, std::string> cases[] = {
        {"player_progress", R"({"currencyGold":"many"})"},
        {"player_progress", R"({"currencyGold":99999999999})"},
        {"player_progress", R"({"talentLevel":-3})"},
        {"player_progress", R"({"chapterStatuses":[]})"},
        {"player_progress", R"({"items":[null]})"},
        {"player_progress", R"({"items":[{"quality":9}]})"},
        {"player_progress", R"({"unlockedTalents":[{"statType":77}]})"},
        {"chapter_progress", R"({"resource":-1})"},
        {"chapter_progress", R"({"collectedGold":-300})"},
        {"chapter_progress", R"({"armor":-10})"},
        {"ultimate_skills_progress", R"([3])"},
        {"MISSIONS", R"({"dailyQuests":[{"questType":40,"amount":1,"rewardType":1}]})"},
    };
    for (const auto& [key, damage] : cases) {
        game.Quit();
        // This is read after quitting and before the damage is put in, so it is the last good
        // text. As each round ends with the record restored, several cases can follow one another
        // under the same key.
        const auto sound = Saved<std::string>(key);
        Put(key, damage);
        Launch();
        EXPECT_EQ(Saved<std::string>(key), sound) << damage;
        // The rejected text is not thrown away: it stays in the store under a key that begins with
        // the record's name and "_damaged".
        EXPECT_THAT(Service<Prefs>().All(),
                    testing::Contains(testing::Pair(testing::StartsWith(key + "_damaged"), PrefValue(damage))));
    }
}

TEST_F(OldSaveTest, WithoutABackupADamagedRecordStartsAnewAndAPartialOneIsFilledIn) {
    // The first text breaks off inside a field name and cannot be parsed, so even its readable
    // chapter 4 is given up for the default 1. The second is complete JSON: its gold of 70 is
    // kept, the unknown field does no harm, and the absent fields get a new save's values, such as
    // 40 energy and the starter weapon.
    Put("chapter_progress", R"({"chapter":4,"lev)");
    Put("player_progress", R"({"currencyGold":70,"fromTheFuture":1})");
    game.Launch();
    EXPECT_EQ(Save().chapterProgress.chapter, 1);
    EXPECT_FALSE(Save().IsThereSavedProgress());
    EXPECT_EQ(Save().playerData.currencyGold, 70);
    EXPECT_EQ(Save().playerData.currencyEnergy, 40);
    EXPECT_EQ(Save().playerData.items.size(), 1u);
}

}  // namespace
