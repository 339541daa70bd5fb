#pragma once

#include <iosfwd>

#include "drive/Arguments.h"
#include "drive/Fingers.h"
#include "engine/assets/Json.h"
#include "engine/render/gl/Gpu.h"
#include "platform/Log.h"

/// Plays a headless game by text commands and answers each with JSON. Owned by islehold-drive's main(), or a test.
class Driver {
public:
    explicit Driver(HeadlessGame& game);

    /// The answer holds "ok", and "error" when that is false.
    Json Run(std::string_view line);
    /// Runs every line that is not empty or a comment, and writes each answer as a line.
    void RunScript(std::istream& script, std::ostream& answers);

    /// A command has failed, or the game has logged an error.
    bool HasFailed() const { return hasFailedCommand || errorCount > 0; }

private:
    using Handler = void (Driver::*)(Arguments& arguments, Json& answer);
    static Handler HandlerOf(std::string_view command);

    // Time and the save
    void Wait(Arguments& arguments, Json& answer);
    void Clock(Arguments& arguments, Json& answer);
    void Restart(Arguments& arguments, Json& answer);
    void Get(Arguments& arguments, Json& answer);
    void Put(Arguments& arguments, Json& answer);
    void ExpectSaved(Arguments& arguments, Json& answer);

    // Looking
    void Until(Arguments& arguments, Json& answer);
    void Expect(Arguments& arguments, Json& answer);
    void ExpectNo(Arguments& arguments, Json& answer);
    void Screen(Arguments& arguments, Json& answer);
    void Shot(Arguments& arguments, Json& answer);
    void Stats(Arguments& arguments, Json& answer);

    // Touching
    void Tap(Arguments& arguments, Json& answer);
    void Drag(Arguments& arguments, Json& answer);
    void Stick(Arguments& arguments, Json& answer);
    void Wheel(Arguments& arguments, Json& answer);
    void Back(Arguments& arguments, Json& answer);
    void Monkey(Arguments& arguments, Json& answer);

    // Playing
    void State(Arguments& arguments, Json& answer);
    void Note(Arguments& arguments, Json& answer);
    void ExpectNoted(Arguments& arguments, Json& answer);
    void PlayBot(Arguments& arguments, Json& answer);
    void Cheat(Arguments& arguments, Json& answer);
    /// Until the launch has built its first world.
    void AwaitWorld();

    HeadlessGame& game;
    Fingers fingers;
    Random monkeyRandom;
    DrawStats lastShot;
    /// The answer of `note`, as text.
    std::string noted;
    bool hasFailedCommand = false;
    int errorCount = 0;
    Log::Listener errorCounter;
};
