#pragma once

#include "drive/Fingers.h"

/// Plays like a fair beginner, with the pointer alone: it reads the world but never writes to it.
class Bot {
public:
    /// Whatever the goal, it stops at the result screen.
    enum class Goal { Wave, Run };

    Bot(HeadlessGame& game, Fingers& fingers) : game(game), fingers(fingers) {}

    /// False when the time ran out first.
    bool Play(double seconds, Goal goal);

private:
    /// Each of these is true when it found something to do, and has done it.
    bool AnswerScreen();
    bool PickUpgrade();
    bool TryTap(std::string_view nodeName);

    void Walk(Vec2 direction);

    HeadlessGame& game;
    Fingers& fingers;
    Vec2 heading;
};
