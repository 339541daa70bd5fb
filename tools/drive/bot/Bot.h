#pragma once

#include "drive/Fingers.h"
#include "drive/bot/Sidestep.h"

/// Plays like a fair beginner, with the pointer alone: it reads the world but never writes to it.
class Bot {
public:
    /// It stops at the result screen, except that for `Win` it goes on after a loss and tries again.
    enum class Goal { Wave, Run, Win };

    Bot(HeadlessGame& game, Fingers& fingers) : game(game), fingers(fingers) {}

    /// False when the time ran out first.
    bool Play(double seconds, Goal goal);
    /// Leaves any result screen, spends what it has earned and starts the chapter on offer. False when it could not.
    bool BeginAttempt();

private:
    /// Each of these is true when it found something to do, and has done it.
    bool AnswerScreen();
    bool PickUpgrade();
    /// The infinite wave's auto-loot and full piggy bank.
    bool TakeVideoOffer();
    /// Buys from the base's popup that holds the infinite wave, or closes it.
    bool AnswerBaseOffer();
    /// The infinite wave has no breaks, so it makes a dash for a square now and then.
    bool ShopInFight();
    bool TryTap(std::string_view nodeName);

    void Fight();
    /// Buys what it can, walks back to the start point and starts the wave.
    void PrepareForWave();
    void Walk(Vec2 direction);

    HeadlessGame& game;
    Fingers& fingers;
    Vec2 heading;
    Sidestep sidestep;
    /// On the game's clock.
    std::optional<double> breakStart;
    double lastErrand = 0;
    double lastProgress = 0;
    int killsSeen = 0;
    int reRollsThisPick = 0;
    int picksSeen = 0;
    std::optional<double> dashStart;
};
