/*
 * Reads the state of a run and acts on it without going through the screen. `state` and `bot`
 * answer with a description of the run, and `cheat` calls a control of the debug page. `note` and
 * `expect-noted` work as a pair around a restart: the first stores a snapshot as text in the
 * driver, which outlives the launch, and the second takes another and compares. Both wait for the
 * world first, since without a player the hit points would read as 0 and the comparison would mean
 * nothing.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/bot/Bot.h"
#include "engine/math/Enum.h"
#include "game/combat/PlayerParts.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/shop/GameProgressDebugger.h"

namespace {

// 12.3456 becomes 1234.56, then 1235, and is answered as 12.35.
double Hundredths(float value) {
    return std::round(value * 100.0) / 100;
}

/// What is not there (the player, while a world is being replaced) reads as 0.
void DescribeRun(Json& answer) {
    const GameplayManager& run = Gameplay();
    const HPBarController* bar = run.player ? run.player->actor->hpBarController.Get() : nullptr;
    const Vec3 position = run.player ? run.player->node().Position() : Vec3(0);
    answer["gameState"] = EnumName(run.gameState);
    answer["paused"] = GameplayManager::isGamePaused();
    answer["chapter"] = RootManager::levelManager->currentChapter;
    answer["wave"] = RootManager::levelManager->currentLevel;
    answer["waveActive"] = run.waveController && run.waveController->isWaveActive;
    answer["hp"] = Hundredths(bar ? bar->currentHp : 0);
    answer["maxHp"] = Hundredths(bar ? bar->maxHp : 0);
    answer["position"] = {Hundredths(position.x), Hundredths(position.z)};
    // The list can hold empty references, so each one is tested before it is followed.
    answer["enemies"] = std::ranges::count_if(
        run.enemies, [](const Ref<CharActor>& actor) { return actor && !actor->enemy->IsNonEnemyHittable(); });
    answer["kills"] = run.waveController ? run.waveController->killCount : 0;
    const auto boss = std::ranges::find_if(
        run.enemies, [](const Ref<CharActor>& actor) { return actor && actor->enemy->IsLeadingBoss(); });
    const HPBarController* bossBar = boss == run.enemies.end() ? nullptr : (*boss)->hpBarController.Get();
    // Null means that there is no such boss, which 0 could not tell from a boss without hit
    // points.
    answer["bossHp"] = bossBar ? Json(Hundredths(bossBar->currentHp)) : Json();
}

/// What a restart must keep: the wave, the hit points as the bar shows them, and every balance but the energy, which
/// grows with the time.
Json DescribeKept() {
    const GameplayManager& run = Gameplay();
    const HPBarController* bar = run.player ? run.player->actor->hpBarController.Get() : nullptr;
    Json kept = {{"wave", RootManager::levelManager->currentLevel},
                 {"hp", bar ? ToInt(bar->currentHp) : 0},
                 {"maxHp", bar ? ToInt(bar->maxHp) : 0}};
    // Only the balances listed here are compared; a change in another one across a restart goes
    // unnoticed by `expect-noted`.
    for (const CurrencyType type :
         {CurrencyType::Gold, CurrencyType::Premium, CurrencyType::WeaponEssence, CurrencyType::ChapterResource}) {
        kept[std::string(EnumName(type))] = RootManager::currencyManager->GetCurrency(type);
    }
    return kept;
}

}  // namespace

void Driver::State(Arguments& arguments, Json& answer) {
    arguments.End();
    // Waits for the loading only, so a `state` right after a launch may still find no player and
    // answer with zeros.
    game.FinishLoading();
    DescribeRun(answer);
}

void Driver::AwaitWorld() {
    // The first world is built, and a first game started, in the frames after loading.
    constexpr double startUpSeconds = 0.2;
    game.FinishLoading();
    // At 60 frames a second this is 12 frames. They are skipped when a player already exists, so
    // later calls do not move the game on.
    if (!Gameplay().player) game.RunSeconds(startUpSeconds);
}

void Driver::Note(Arguments& arguments, Json& answer) {
    arguments.End();
    AwaitWorld();
    const Json kept = DescribeKept();
    noted = kept.dump();
    answer["noted"] = kept;
}

void Driver::ExpectNoted(Arguments& arguments, Json& answer) {
    arguments.End();
    // The dump of an object is at least `{}`, so an empty text can only mean that `note` has not
    // succeeded yet.
    if (noted.empty()) throw CommandError("nothing has been noted");
    AwaitWorld();
    const Json now = DescribeKept();
    answer["now"] = now;
    // `Run` drops the half-filled answer when a handler throws, so the message itself has to carry
    // both snapshots.
    if (now.dump() != noted) throw CommandError(fmt::format("{} was noted, and now it is {}", noted, now.dump()));
}

void Driver::PlayBot(Arguments& arguments, Json& answer) {
    const double seconds = arguments.Seconds();
    // Without a second word the goal is `Run`; an unknown word gives an empty optional, refused
    // below.
    const auto goal = arguments.Left() ? ParseEnum<Bot::Goal>(arguments.Word(), LetterCase::Ignored) : Bot::Goal::Run;
    if (!goal) throw CommandError("the goal must be wave, run or win");
    arguments.End();
    const bool hasEnded = Bot(game, fingers).Play(seconds, *goal);
    DescribeRun(answer);
    // A bot that has not reached an end is no failure: the command still answers "ok" and says
    // false here.
    answer["ended"] = hasEnded;
}

void Driver::Cheat(Arguments& arguments, Json& answer) {
    using Page = Quarro::Mirel::Debugger::Screen;
    Page page;
    GameProgressDebugger().SetupScreen(page);
    // A label of several words needs no quotes.
    const std::string line = arguments.Text() + ' ';
    // The space added to both sides makes labels match as whole words, even with nothing after
    // them: a label "Heal" fits the line "Heal" but not "Healing". The first match in the page's
    // order is taken.
    const auto control = std::ranges::find_if(
        page.controls, [&](const Page::Control& candidate) { return line.starts_with(candidate.label + ' '); });
    if (control == page.controls.end()) throw CommandError("the cheat page has no such control");

    // Comes after the lookup, so an unknown label fails without waiting for a world.
    AwaitWorld();
    // The callback gets what follows the label, spaces included: for a label "Gold", the command's
    // "Gold 5" is passed on as " 5 ".
    control->callback(line.substr(control->label.size()));
    // Gives the game one frame to act on the change before the value is read back.
    game.RunFrames(1);
    if (control->HasInput()) answer["value"] = control->refreshFunc();
}
