// The saved records, as a launch reads them. The input up to its first NUL byte is the stored text of every record's
// key, and what follows is that of the backup. A refused record is set aside and logged, as in the game; a crash, a
// sanitizer's report, an escaped exception, or a record that is accepted but cannot be read back once written, is a
// finding.

#include <cstdio>
#include <cstdlib>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/Record.h"
#include "game/core/progress/GameQuest.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/footer/FeatureProgress.h"
#include "game/shop/chest/UnopenedChests.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int footerTabCount = 5;

// The keys that the game keeps to the files that load them.
constexpr std::string_view missionsKey = "MISSIONS";
constexpr std::string_view optionsKey = "Game_Options";
constexpr std::string_view featuresKey = "FeatureProgress";
constexpr std::array recordKeys{PlayerPreferences::PLAYER_PROGRESS,
                                PlayerPreferences::CHAPTER_PROGRESS,
                                PlayerPreferences::DYNAMIC_HARDNESS,
                                PlayerPreferences::ULTIMATE_SKILLS_PROGRESS,
                                missionsKey,
                                optionsKey,
                                featuresKey,
                                BestAdManager::saleItemKey,
                                UnopenedChests::key};

/// Every key holds the same text.
class FuzzStore final : public Store {
public:
    FuzzStore(std::string_view current, std::string_view backup) : current(current), backup(backup) {}

    PrefValues Load() override { return Filled(current); }
    void Commit(const PrefValues&, const PrefKeys&) override {}
    PrefValues LoadBackup() override { return Filled(backup); }
    void SaveBackup(const PrefValues&) override {}

private:
    static PrefValues Filled(std::string_view text) {
        const std::string value(text);
        PrefValues values;
        for (const std::string_view key : recordKeys) {
            values.emplace(key, value);
        }
        return values;
    }

    std::string_view current, backup;
};

/// Whatever the game accepted, it must be able to write and read again, or the next launch loses it.
template <class T>
void RequireRoundTrip(const T& record, std::string_view name) {
    const std::string written = ToJson(record);
    if (FromJson<T>(written)) return;
    std::fprintf(stderr, "the accepted %.*s is written as a text that is refused: %s\n", static_cast<int>(name.size()),
                 name.data(), written.c_str());
    std::abort();
}

template <class T>
void Load(std::string_view key, const T& defaults = T()) {
    if (const std::optional<T> record = LoadRecord<T>(key, defaults)) RequireRoundTrip(*record, key);
}

void LoadAll() {
    PlayerPreferences saves;
    RequireRoundTrip(saves.playerData, PlayerPreferences::PLAYER_PROGRESS);
    RequireRoundTrip(saves.chapterProgress, PlayerPreferences::CHAPTER_PROGRESS);
    RequireRoundTrip(saves.dynamicHardness, PlayerPreferences::DYNAMIC_HARDNESS);
    RequireRoundTrip(saves.ultimateSkillsData, PlayerPreferences::ULTIMATE_SKILLS_PROGRESS);
    saves.GetDefaultWeapon();
    saves.GetEquippedUltimateSkill();

    Load<QuestsData>(missionsKey);
    Load<GUIManager::Options>(optionsKey);
    Load<ShopItem>(BestAdManager::saleItemKey);
    Load<UnopenedChests>(UnopenedChests::key);
    std::array<FooterController::NavigationTab, footerTabCount> tabs;
    FeatureProgress::Load(tabs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view current = input.substr(0, split);
    const std::string_view backup = split == std::string_view::npos ? "" : input.substr(split + 1);

    VirtualClock clock;
    Engine engine(clock, 1);
    FuzzStore store(current, backup);
    engine.Provide<Prefs>(store);
    LoadAll();
    DateTime::FromStoredText(current);
    return 0;
}
