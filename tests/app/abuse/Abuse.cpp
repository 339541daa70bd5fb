/*
 * Prepares saves, plays the game roughly and finds the way back to the menu or into a chapter.
 * `PushThrough` carries both `ReturnToMenu` and `StartChapter`: it taps by way of `TapAnyOf` until
 * a condition holds or its patience ends. Chance comes from the `Random` that the caller passes,
 * so the functions share one sequence, and an added or dropped draw changes the play that follows.
 */
#include "app/abuse/Abuse.h"

#include "drive/Aiming.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/bot/Bot.h"
#include "engine/ui/UiSurvey.h"
#include "game/run/GameplayManager.h"
#include "support/ReadSave.h"

namespace {

constexpr double secondsPerDay = 86'400;
// On the game's clock, so a slow machine does not use it up.
constexpr double patienceSeconds = 180;

void InstallLateSave(HeadlessGame& game, int chapter) {
    const Json weapons = Json::array({{{"uuid", "initial_item_weapon"}, {"uid", 150}, {"quality", 3}, {"level", 90}}});
    // Round brackets make an array of that many equal entries. Chapter 6 gives five at difficulty
    // 2 and then an empty one for the chapter itself.
    Json chapters(chapter - 1, Json{{"difficulty", 2}});
    chapters.push_back(Json::object());
    const Json player = {{"talentLevel", 40},          {"currencyGold", 2'000'000},
                         {"currencyPremium", 9000},    {"currencyWeaponEssence", 50'000},
                         {"items", weapons},           {"equippedItems", weapons},
                         {"chapterStatuses", chapters}};
    game.Put("is_first_game", 1);
    game.Put("is_boss_unlocked", 1);
    game.Put("player_progress", player.dump());
    game.Put("chapter_progress", Json{{"chapter", chapter}, {"resource", 5000}}.dump());
}

void Surprise(HeadlessGame& game, Random& random) {
    switch (random.Range(0, 8)) {
        case 0: Driver(game).Run("cheat Finish Chapter"); break;
        case 1: Driver(game).Run("cheat Kill Player"); break;
        case 2: game.clock.ShiftUtc(random.Range(-1.0f, 8.0f) * secondsPerDay); break;
        case 3: game.Quit(); break;
        default: break;
    }
    // After `Quit` this launches the game again, which makes that case a restart.
    game.FinishLoading();
}

/// Until the goal holds: taps the first choice where it can, or else gets rid of what is in the way.
bool PushThrough(HeadlessGame& game, Random& random, std::initializer_list<std::string_view> firstChoices,
                 const std::function<bool()>& hasArrived) {
    Fingers fingers(game);
    const double deadline = game.clock.Seconds() + patienceSeconds;
    // The goal is tested before the first tap, so nothing is pressed when it already holds.
    while (!game.RunUntil(0.5, hasArrived)) {
        if (game.clock.Seconds() > deadline) return false;
        // In about three turns of ten the first choice is passed over, so one that leads nowhere
        // cannot hold up the loop for good.
        if (random.Value() < 0.7f && TapAnyOf(firstChoices, fingers, random)) continue;
        if (TapAnyOf({"Close", "Continue", "Confirm", "Cancel", "Done", "RewardsDone", "GiveUp", "NoThanks", "Upgrade_",
                      "ClaimLogin", "DropButton", "LeaveBoard", "AnnouncementCover"},
                     fingers, random)) {
            continue;
        }
        // Some screens go on, or close, at a tap beside them.
        fingers.Tap(Vec2(0.02f, random.Range(0.2f, 0.8f)) * game.settings.screenSize);
    }
    return true;
}

}  // namespace

void InstallSave(HeadlessGame& game, Career career, Random& random) {
    if (career == Career::Late) InstallLateSave(game, random.Range(6, 16));
    // A new player's game is left without any save from here.
    if (career != Career::Middle) return;
    for (const auto& [key, value] : ReadSave(files::ProgramFolder() / "fixtures/saves/third-chapter.json")) {
        game.Put(key, value);
    }
}

RemoteConfig ShippedConfig(std::string_view name) {
    return LoadRemoteConfig(files::ProgramFolder() / fmt::format("config/{}.json", name));
}

bool TapAnyOf(std::initializer_list<std::string_view> names, Fingers& fingers, Random& random) {
    std::vector<Vec2> points;
    for (const UiSurvey::SeenButton& button : UiSurvey::Take().buttons) {
        const std::string& name = button.node->name;
        if (std::ranges::none_of(names, [&](std::string_view start) { return name.starts_with(start); })) continue;
        // A button that shows but cannot be pressed gives no point. The look-up goes by the full
        // name, although the filter above needs only its beginning.
        if (const std::optional<Vec2> point = TapPointOfButton(name)) points.push_back(*point);
    }
    if (!points.empty()) fingers.Tap(random.Pick(points));
    return !points.empty();
}

void PlayRoughly(HeadlessGame& game, Random& random) {
    Fingers fingers(game);
    RunMonkey(game, fingers, random, random.Range(10, 60));
    Bot(game, fingers).Play(random.Range(5, 45), random.Value() < 0.5f ? Bot::Goal::Run : Bot::Goal::Win);
    Surprise(game, random);
}

bool ReturnToMenu(HeadlessGame& game, Random& random) {
    // The state alone is not enough: a window may still lie over the menu, and then the button has
    // no tap point.
    return PushThrough(game, random, {"PauseButton", "ExitButton", "ConfirmButton", "BattleTabButton"},
                       [] { return Gameplay().gameState == GameState::MainMenu && TapPointOfButton("BattleButton"); });
}

bool StartChapter(HeadlessGame& game, Random& random) {
    game.clock.ShiftUtc(10 * secondsPerDay);
    return PushThrough(game, random, {"BattleButton", "BattleTabButton"}, [] {
        return Gameplay().IsInGame() && !GameplayManager::isGamePaused() && TapPointOfButton("PauseButton");
    });
}
