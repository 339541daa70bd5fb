#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/bot/Bot.h"
#include "engine/scene/Node.h"

class CharActor;

/// Lets the bot play and looks at the run every second, for what would spoil it for a player. Owned by a test.
class RunWatch {
public:
    explicit RunWatch(HeadlessGame& game) : game(game), fingers(game), bot(game, fingers) {}

    /// Keeps the player healed. Stops at the result screen, or at the first fault, which it describes.
    std::optional<std::string> PlayToWin();

private:
    /// Where an enemy that wants to walk has been since then.
    struct Stay {
        Ref<CharActor> actor;
        Vec2 place;
        double since;
    };

    std::optional<std::string> FindStall();
    std::optional<std::string> FindCastaway() const;
    std::optional<std::string> FindStuckEnemy();

    HeadlessGame& game;
    Fingers fingers;
    Bot bot;
    std::vector<Stay> stays;
    double hitPointsSeen = 0;
    double lastHurt = 0;
    /// Of the wave or the break.
    double phaseStart = 0;
    bool wasWaveActive = false;
};
