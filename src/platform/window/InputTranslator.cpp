#include "platform/window/InputTranslator.h"

#include <SDL.h>

namespace {

using Kind = PointerEvent::Kind;

constexpr std::int64_t mouseSource = std::numeric_limits<std::int64_t>::min();

bool IsInside(const Viewport& picture, const PointerEvent& event) {
    return event.x >= 0 && event.y >= 0 && event.x < picture.width && event.y < picture.height;
}

std::optional<TextEvent> EditingKey(int scancode) {
    if (scancode == SDL_SCANCODE_BACKSPACE) return TextEvent{TextEvent::Kind::Backspace};
    if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) return TextEvent{TextEvent::Kind::Submit};
    return std::nullopt;
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out) {
    const auto mouse = [&](Kind kind, int x, int y) {
        Point(mouseSource, {kind, 0, x * metrics.pixelsPerPoint, y * metrics.pixelsPerPoint}, metrics.picture, out);
    };
    const auto finger = [&](Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        const PointerEvent inWindow{kind, 0, touch.x * metrics.pixelWidth, touch.y * metrics.pixelHeight};
        if (touch.windowID != 0) Point(touch.fingerId, inWindow, metrics.picture, out);  // A touchpad has no window.
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_FINGERDOWN: finger(Kind::Down); break;
        case SDL_FINGERMOTION: finger(Kind::Move); break;
        case SDL_FINGERUP: finger(Kind::Up); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PressKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN, out); break;
        case SDL_TEXTINPUT: out.emplace_back(TextEvent{TextEvent::Kind::Insert, event.text.text}); break;
        default: break;
    }
}

void InputTranslator::LetGoOfEverything(std::vector<InputEvent>& out) {
    for (HeldPointer& pointer : std::exchange(pointers, {})) {
        pointer.last.kind = Kind::Cancel;
        out.emplace_back(pointer.last);
    }
    heldKeys.clear();
    UpdateStick(out);
}

void InputTranslator::Point(std::int64_t source, PointerEvent event, const Viewport& picture,
                            std::vector<InputEvent>& out) {
    event.x -= picture.x;
    event.y -= picture.y;
    const auto held = std::ranges::find(pointers, source, &HeldPointer::source);
    if (event.kind == Kind::Down) {
        if (held != pointers.end() || !IsInside(picture, event)) return;
        event.id = source == mouseSource ? 0 : ++lastFingerId;
        pointers.push_back({source, event});
    } else {
        if (held == pointers.end()) return;
        event.id = held->last.id;
        held->last = event;
        if (event.kind == Kind::Up) pointers.erase(held);
    }
    out.emplace_back(event);
}

void InputTranslator::PressKey(int scancode, bool isDown, std::vector<InputEvent>& out) {
    if (!isDown) {
        heldKeys.erase(scancode);
    } else if (!isTyping) {
        heldKeys.insert(scancode);
    } else if (const auto edit = EditingKey(scancode)) {
        out.emplace_back(*edit);
    }
    UpdateStick(out);
}

void InputTranslator::UpdateStick(std::vector<InputEvent>& out) {
    const auto push = [this](int letter, int arrow) {
        return heldKeys.contains(letter) || heldKeys.contains(arrow) ? 1.0f : 0.0f;
    };
    const float horizontal = push(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - push(SDL_SCANCODE_A, SDL_SCANCODE_LEFT);
    const float vertical = push(SDL_SCANCODE_W, SDL_SCANCODE_UP) - push(SDL_SCANCODE_S, SDL_SCANCODE_DOWN);
    const float length = std::max(std::hypot(horizontal, vertical), 1.0f);
    const StickEvent now{horizontal / length, vertical / length};
    if (now.horizontal == stick.horizontal && now.vertical == stick.vertical) return;
    stick = now;
    out.emplace_back(stick);
}
