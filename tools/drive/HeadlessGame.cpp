/*
 * Runs the app on a clock that moves only when told to. Time passes in `RunFrames`, on which
 * `RunSeconds` and `RunUntil` are built, so a wait takes as long as its frames need to compute.
 * The store and the clock belong to this object and not to the app, which is how a save outlives
 * `Quit` and the next `Launch`.
 */
#include "drive/HeadlessGame.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"

namespace {

constexpr double longestLoadingSeconds = 10;

}  // namespace

HeadlessGame::HeadlessGame(App::Settings given, std::int64_t utcSeconds)
    : settings(std::move(given)), clock(utcSeconds) {
    // The folder is a member declared before the store, so it is destroyed after the store that
    // uses it.
    if (settings.dataFolder.empty()) settings.dataFolder = temporaryFolder.emplace().Path();
    store.emplace(settings.dataFolder);
}

void HeadlessGame::Launch() {
    if (app) return;
    app.emplace(clock, *store, settings);
    RunFrames(1);
}

void HeadlessGame::FinishLoading() {
    if (!RunUntil(longestLoadingSeconds, [this] { return app->HasLoaded(); })) {
        throw std::runtime_error("the game did not get past its loading scene");
    }
}

void HeadlessGame::RunFrames(int count) {
    Launch();
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that each frame sees its own share of time as passed.
        clock.Advance(1.0 / frameRate);
        app->Frame();
    }
}

void HeadlessGame::RunSeconds(double seconds) {
    RunUntil(seconds, [] { return false; });
}

bool HeadlessGame::RunUntil(double seconds, const std::function<bool()>& condition) {
    Launch();
    // The time is turned into whole frames once: 0.2 s at 60 frames a second are 12. The condition
    // is tested before the first frame and again after the last, and zero or negative times run
    // none.
    for (std::int64_t left = std::llround(seconds * frameRate); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void HeadlessGame::Send(const InputEvent& event) {
    Launch();
    app->Send(event);
}

std::optional<PrefValue> HeadlessGame::Get(std::string_view key) {
    const PrefValues values = app ? Service<Prefs>().All() : store->Load();
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void HeadlessGame::Put(std::string_view key, PrefValue value) {
    if (app) {
        Service<Prefs>().Set(key, std::move(value));
    } else {
        store->Commit({{std::string(key), std::move(value)}}, {std::string(key)});
    }
}

Picture HeadlessGame::Shot() {
    Launch();
    // Made for the first picture and kept across launches, so a game that is never asked for one
    // does without.
    if (!context) context.emplace(1, 1);  // Pictures are drawn into targets of their own.
    return Service<Renderer>().DrawPicture();
}
