#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/controls/PointerRouter.h"
#include "platform/Input.h"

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
};
