/*
 * Turns pointers, wheel turns and keys into the game's events, which are appended to the caller's
 * list. A pointer is tracked from a press inside the picture until its release, so it can be
 * followed outside. Held keys form a set, from which the stick is worked out anew after a change.
 */
#include "platform/window/InputTranslator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

using Kind = PointerEvent::Kind;

/// `x` and `y` from the picture's top left.
bool IsInside(const Viewport& picture, float x, float y) {
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height;
}

std::optional<TextEvent> EditingKey(KeyCode key) {
    if (key == KeyCode::Backspace) return TextEvent{TextEvent::Kind::Backspace};
    if (key == KeyCode::Enter) return TextEvent{TextEvent::Kind::Submit};
    return std::nullopt;
}

}  // namespace

void InputTranslator::LetGoOfEverything(std::vector<InputEvent>& out) {
    // The list is emptied here, so a late release of one of these pointers finds no match in
    // `Point` and is dropped.
    for (HeldPointer& pointer : std::exchange(pointers, {})) {
        pointer.last.kind = Kind::Cancel;
        out.emplace_back(pointer.last);
    }
    heldKeys.clear();
    // With no keys left, this sends a centered stick if it was pushed, and nothing otherwise.
    UpdateStick(out);
}

void InputTranslator::Point(std::int64_t source, PointerEvent event, const Viewport& picture,
                            std::vector<InputEvent>& out) {
    event.x -= picture.x;
    event.y -= picture.y;
    const auto held = std::ranges::find(pointers, source, &HeldPointer::source);
    if (event.kind == Kind::Down) {
        // A press beside the picture is not tracked, so its later moves and release are dropped as
        // well.
        if (held != pointers.end() || !IsInside(picture, event.x, event.y)) return;
        // Counting starts at 1, which keeps fingers apart from the mouse's 0.
        event.id = source == mouseSource ? 0 : ++lastFingerId;
        pointers.push_back({source, event});
    } else {
        // A mouse that moves with no button held ends here.
        if (held == pointers.end()) return;
        event.id = held->last.id;
        // Kept so that `LetGoOfEverything` can cancel the pointer where it was last seen.
        held->last = event;
        if (event.kind != Kind::Move) pointers.erase(held);
    }
    out.emplace_back(event);
}

void InputTranslator::Turn(WheelEvent event, const Viewport& picture, std::vector<InputEvent>& out) {
    event.x -= picture.x;
    event.y -= picture.y;
    if (IsInside(picture, event.x, event.y)) out.emplace_back(event);
}

void InputTranslator::PressKey(KeyCode key, KeyChange change, std::vector<InputEvent>& out) {
    const bool isDown = change != KeyChange::Release;
    if (key == KeyCode::Escape) {
        // Only a new press goes back, once: not the repeats of a held key, nor those that a page hears when it gets
        // the focus back while the key is still held.
        if (!isDown) heldKeys.erase(key);
        // `insert` tells whether the key was new to the set, so a second press without a release
        // between them sends nothing.
        if (change == KeyChange::Press && heldKeys.insert(key).second) out.emplace_back(BackEvent{});
        return;
    }
    if (!isDown) {
        // Releases count while typing too; otherwise a key pressed before typing began would go on
        // steering.
        heldKeys.erase(key);
    } else if (!isTyping) {
        heldKeys.insert(key);
    } else if (const auto edit = EditingKey(key)) {
        // Repeats come through here as well, so holding Backspace keeps deleting.
        out.emplace_back(*edit);
    }
    UpdateStick(out);
}

void InputTranslator::UpdateStick(std::vector<InputEvent>& out) {
    const auto push = [this](KeyCode letter, KeyCode arrow) {
        return heldKeys.contains(letter) || heldKeys.contains(arrow) ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out, and a letter held with its arrow counts once.
    const float horizontal = push(KeyCode::KeyD, KeyCode::ArrowRight) - push(KeyCode::KeyA, KeyCode::ArrowLeft);
    const float vertical = push(KeyCode::KeyW, KeyCode::ArrowUp) - push(KeyCode::KeyS, KeyCode::ArrowDown);
    // W with D gives (1, 1) of length 1.414, so each part becomes about 0.707. The floor of 1
    // avoids dividing by zero when no key is held.
    const float length = std::max(std::hypot(horizontal, vertical), 1.0f);
    const StickEvent now{horizontal / length, vertical / length};
    if (now.horizontal == stick.horizontal && now.vertical == stick.vertical) return;
    stick = now;
    out.emplace_back(stick);
}
