#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/controls/PointerRouter.h"
#include "platform/Input.h"

class Button;
class Canvas;
class Layout;
class Screen;
class TextField;
class WorldCanvas;

/// The service behind all canvases: it takes the input, runs the layout pass and draws the screen canvases. All but the
/// drawing works headless, and all of it at time scale 0.
class Ui {
public:
    /// The screen's size or safe area has changed.
    Event<> onScreenChange;
    /// The keys that push the joystick have changed.
    Event<> onStickKeys;
    /// A finger came down at that screen pixel on nothing, or only on the joystick's area.
    Event<Vec2> onPressOnWorld;
    /// The field that takes the typing, if any.
    Ref<TextField> focus;

    Ui();

    /// The way in for all input. Events are handled in order at the start of the next frame.
    void Send(const InputEvent& event) { inbox.push_back(event); }
    bool IsTyping() const;
    Vec2 StickKeys() const { return stickKeys; }

    /// The widget that a finger at that screen pixel would come down on.
    UiHit HitTest(Vec2 pixel);
    /// Whether a tap may act now, and if so spends the frame's one. Two fingers lifted in one frame, or Escape pressed
    /// as a click lands, were aimed at the screen as it was: once the first has acted, what it opened or closed may lie
    /// over the others' buttons or hold the game in ways that they cannot see, so those only let go.
    bool TakeFramesTap() { return !std::exchange(hasTapActed, true); }
    /// A cover that a tap anywhere takes away has gone from there, a rectangle of screen pixels. For a moment a finger
    /// that comes down there presses nothing: it was meant for the cover, as a double tap's second or a tap that came
    /// just too late, and not for a button that was out of sight when the player chose to tap.
    void ShieldUncovered(const Rect& onScreen);
    bool IsShielded(Vec2 pixel) const;
    /// In real time, so that a pause does not hold the buttons.
    static constexpr float uncoveredShieldSeconds = 0.3f;
    /// Brings every layout up to date now; otherwise that happens at the end of the frame.
    void UpdateLayout();

    /// One canvas, as it is seen.
    struct Sheet {
        const Node& root;
        Mat4 pose;
        Mat4 viewProjection;
        bool isInWorld;
        bool takesTaps;
    };
    /// From back to front.
    std::vector<Sheet> Sheets();

    // For canvases and layouts.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    void Add(WorldCanvas& canvas) { worldCanvases.push_back(&canvas); }
    void Remove(WorldCanvas& canvas) { std::erase(worldCanvases, &canvas); }
    void QueueLayout(Layout& layout);

private:
    void HandleInput();
    void Handle(const PointerEvent& event);
    void Handle(const StickEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const BackEvent& event);
    void Press(Button& button);
    void FollowScreen();
    void Draw();

    Screen& screen;
    Vec2 knownSize;
    Rect knownSafeArea;
    std::vector<Canvas*> canvases;
    std::vector<WorldCanvas*> worldCanvases;
    std::vector<Ref<Layout>> staleLayouts;
    std::vector<InputEvent> inbox;
    PointerRouter router{*this};
    Vec2 stickKeys;
    bool hasTapActed = false;
    struct Shield {
        Rect onScreen;
        float until = 0;
    };
    std::vector<Shield> shields;
};
