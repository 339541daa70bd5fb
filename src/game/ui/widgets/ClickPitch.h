#pragma once

/// The pitch each kind of click asks for: lower for a way back and for a gray or red button, higher for a yes. Every
/// effect is heard at its own pitch, so the click sounds the same whichever it asks for.
namespace click_pitch {

constexpr float plain = 1;
constexpr float grayOrRed = 0.5f;
constexpr float confirm = 1.2f;
constexpr float cancel = 0.75f;
/// An offer's opening and closing.
constexpr float offer = 0.8f;
/// A tap on an item's tile, which opens its details or picks it.
constexpr float itemTile = 1.1f;

}  // namespace click_pitch
