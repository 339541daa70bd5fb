#pragma once

#include <nlohmann/json.hpp>

#include "drive/HeadlessGame.h"
#include "engine/prefs/Prefs.h"
#include "game/core/RootManager.h"
#include "publisher/LocalPublisher.h"
#include "support/EngineTest.h"

/// The real game, headless, on a new save, at noon on 2025-01-01. `Put` and `Configure` prepare it, `Launch` starts it.
class GameTest : public testing::Test {
protected:
    /// Takes the text of a configuration file: `R"({"UltiConfig": {"enabled": true}})"`.
    void Configure(std::string_view json) { game.settings.config = ParseRemoteConfig(json, "the test's records"); }

    /// Returns when the main scene is up and every manager has had its first frame.
    void Launch() { game.FinishLoading(); }
    /// Quits, lets that long pass, and launches on the same save.
    void Restart(double secondsAway = 0) {
        game.Quit();
        game.clock.ShiftUtc(secondsAway);
        Launch();
    }

    void RunFrames(int count) { game.RunFrames(count); }
    void RunSeconds(double seconds) { game.RunSeconds(seconds); }

    void Put(std::string_view key, PrefValue value) { game.Put(key, std::move(value)); }
    /// Throws when the key is absent or holds another type.
    template <class T>
    T Saved(std::string_view key) {
        return std::get<T>(game.Get(key).value());
    }

    /// What the publisher has been told so far under that name ("interstitial", "gameFinished", ...), oldest first.
    std::vector<Json> Reports(std::string_view event) const {
        std::vector<Json> reports;
        std::ifstream journal(game.settings.dataFolder / LocalPublisher::journalFile);
        for (std::string line; std::getline(journal, line);) {
            if (Json report = Json::parse(line); report["event"] == event) reports.push_back(std::move(report));
        }
        return reports;
    }

    HeadlessGame game;
};
