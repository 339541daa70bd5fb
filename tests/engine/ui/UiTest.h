#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

/// A paused game with a canvas on a screen twice as dense as the canvas. Points are canvas units from its middle.
class UiTest : public EngineTest {
protected:
    using Kind = PointerEvent::Kind;

    UiTest() {
        Service<Screen>().size = {1200, 2400};
        Canvas::AddTo(root);
        Time::SetScale(0);
    }

    void Send(Kind kind, Vec2 point, int finger = 0) {
        Service<Ui>().Send(PointerEvent{kind, finger, 600 + 2 * point.x, 1200 - 2 * point.y});
        RunFrames(1);
    }
    void Tap(Vec2 point, int finger = 0) {
        Send(Kind::Down, point, finger);
        Send(Kind::Up, point, finger);
    }
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Send(Kind::Down, from);
        for (int i = 1; i <= frames; ++i) Send(Kind::Move, Lerp(from, to, static_cast<float>(i) / frames));
    }

    /// Its clicks go to `clicks`.
    Button& AddButton(Node& parent, const std::string& name, const Place& place = at::Size(100, 100)) {
        auto& button = AddRect(parent, name, place).node().Add<Button>();
        button.onClick.Subscribe([this, name] { clicks += name; });
        return button;
    }
    std::string TakeClicks() { return std::exchange(clicks, ""); }

    /// Where the node's pivot is.
    static Vec2 PointOf(const Node& node) { return node.Position() / canvasSpace::worldPerUnit; }

    Node& root = CreateNode("Canvas");
    std::string clicks;
};
