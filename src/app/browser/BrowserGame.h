#pragma once

#include "app/App.h"
#include "engine/prefs/browser/BrowserStore.h"
#include "platform/window/FramePacer.h"
#include "platform/window/InputTranslator.h"

/// The game on a web page's canvas. Owned by the page's script, which tells it all that happens. Positions and sizes
/// are in the canvas's pixels.
class BrowserGame {
public:
    /// The page's bar has shown the download up to `loadingBarStart`, and the loading scene's goes on from there.
    explicit BrowserGame(float loadingBarStart);

    /// The insets are how far notches and system bars reach into the canvas.
    void Resize(int width, int height, float top, float right, float bottom, float left);
    /// `kind` is the name of a `PointerEvent::Kind`.
    void Point(const std::string& kind, int finger, float x, float y);
    /// `steps` are notches of a wheel: positive ones ask to see more of what lies above, or to the right.
    void TurnWheel(float x, float y, float horizontalSteps, float verticalSteps);
    /// `change` is the name of a `KeyChange`. False for a key that means nothing to the game.
    bool PressKey(const std::string& code, const std::string& change);
    void LetGoOfEverything();

    /// Call it at every refresh of the display: plays and draws a frame when one is due.
    void Turn();
    /// No turns come while the game is stopped, and the time does not count.
    void SetStopped(bool stop);
    /// The browser has given a lost context back, empty.
    void RebuildGraphics();

    /// What `SurveyGame` tells, with the places in the canvas's pixels.
    std::string Survey() const;

private:
    BrowserStore store;
    SystemClock clock;
    FramePacer pacer;
    App app;

    InputTranslator translator;
    std::vector<InputEvent> events;
    Viewport picture;
    Vec2 bottomLeft;
    double nextFrameAt = 0;
    bool isStopped = false;
};
