/*
 * Fills a debug page with inputs that overwrite progress and with buttons that end parts of a run.
 * Each input is described by a Setting, which Add turns into a parsed and range-checked button
 * whose label shows the current value. The setters go through the game's own managers and save, so
 * the values change by the same calls as in play. The chapter setter also drops the current run
 * and returns to the main menu.
 */
#include "game/shop/GameProgressDebugger.h"

#include <algorithm>

#include "engine/math/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/startup/SceneIndex.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"

namespace {

using Page = Quarro::Mirel::Debugger::Screen;

constexpr float lethalDamage = 1'000'000;

struct Setting {
    std::string label;
    std::string placeholder;
    // Both bounds are inclusive. The defaults admit 0 and above, which keeps a balance from being
    // set below zero.
    int least = 0;
    int most = std::numeric_limits<int>::max();
    std::function<int()> get;
    std::function<void(int)> set;
};

void Add(Page& page, const Setting& setting) {
    // The setting is captured by copy, since the button is pressed long after Add has returned and
    // the caller's temporary has gone.
    const auto apply = [setting](std::string_view text) {
        const std::optional<int> value = ParseInt(text);
        if (value && *value >= setting.least && *value <= setting.most) setting.set(*value);
    };
    // The value is read through the getter on each request, so the page can follow changes that
    // the game makes meanwhile.
    page.ButtonWithInput(setting.label, setting.placeholder, apply,
                         [get = setting.get] { return std::to_string(get()); });
}

void AddBalance(Page& page, const std::string& name, CurrencyType type) {
    const auto get = [type] { return RootManager::currencyManager->GetCurrency(type); };
    const auto set = [=](int balance) {
        // The manager takes a change and not a total, so the difference is passed: with 800 held
        // and 500 wanted it adds -300. The Ignore type marks the change as no real transaction for
        // the analytics.
        RootManager::currencyManager->AddCurrency(type, balance - get(),
                                                  AnalyticsHelper::CurrencyTransactionType::Ignore);
    };
    Add(page, {.label = "Set " + name, .placeholder = name, .get = get, .set = set});
}

void SetChapter(int wanted) {
    // A chapter beyond the last stands for the last; no chapter is opened that the game does not have.
    const int chapter = std::min(wanted, LevelManager::numChapters);
    PlayerPreferences& save = PlayerPreferences::Instance();
    std::vector<ChapterStatus> statuses = save.playerData.chapterStatuses;
    // The list only grows. With 3 statuses and chapter 5 wanted, two default ones are appended;
    // with chapter 2 wanted, all 3 stay as they are.
    if (std::ssize(statuses) < chapter) statuses.resize(chapter);
    save.UpdateChapterStatuses(statuses);

    // The interface outlives the scene, with whatever the abandoned run had opened.
    Gui().ClosePopups();
    // The abandoned run may have been paused, and the menu must not inherit that.
    GameplayManager::PauseGame(false);
    RootManager::levelManager->SwitchChapterTo(chapter);
    Service<Scenes>().Load(sceneIndex::main);
    Gui().SetUIState(UIState::MainMenu);
}

void ClearWave() {
    // Outside a run the button does nothing.
    if (Gameplay().IsInGame()) Gameplay().waveController->ForceEndWave();
}

void FinishChapter() {
    // A real win comes at the end of a wave, which has already put the start-wave button away.
    Gameplay().Win();
    // The state is tested after the call, so the button is put away only if the win has really
    // taken effect.
    if (Gameplay().gameState == GameState::WinStage) Gui().StartButton(false);
}

void KillPlayer() {
    // The blow goes through the actor's ordinary hit handling, so whatever that does on a death
    // still happens. Without a player the button does nothing.
    if (Gameplay().player) Gameplay().player->actor->GetHit(lethalDamage);
}

}  // namespace

void GameProgressDebugger::SetupScreen(Page& screen) const {
    // No upper bound is given, since a number above it would be rejected by Add before SetChapter
    // could bring it down to the last chapter. The level below has one, so there a number that is
    // too high is refused.
    Add(screen, {.label = "Set Chapter",
                 .placeholder = "Chapter",
                 .least = 1,
                 .get = [] { return PlayerPreferences::Instance().chapterProgress.chapter; },
                 .set = SetChapter});
    AddBalance(screen, "Gold", CurrencyType::Gold);
    AddBalance(screen, "Premium", CurrencyType::Premium);
    AddBalance(screen, "Essence", CurrencyType::WeaponEssence);
    AddBalance(screen, "Resource", CurrencyType::ChapterResource);
    Add(screen, {.label = "Set Level",
                 .placeholder = "Player Level",
                 .least = 1,
                 .most = TalentManager::maxLevel,
                 .get = [] { return RootManager::talentManager->GetTalentLevel(); },
                 .set = [](int level) { RootManager::talentManager->SetTalentLevel(level); }});
    screen.Button("Clear Wave", ClearWave);
    screen.Button("Finish Chapter", FinishChapter);
    screen.Button("Kill Player", KillPlayer);
}
