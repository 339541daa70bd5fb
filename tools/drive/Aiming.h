#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

class Joystick;
class Node;

// Finding things on the running game's screen. Points are in pixels from the top left.

bool IsTextVisible(std::string_view text);

// Where to tap. Both throw a `CommandError` when there is no such thing, or its button is covered or disabled.
Vec2 TapPointOfText(std::string_view text);
Vec2 TapPointOfNode(std::string_view name);

/// Nothing unless a button of that name can be pressed now.
std::optional<Vec2> TapPointOfButton(std::string_view name);
/// The same for the first such button on or below that node.
std::optional<Vec2> TapPointOfButton(const Node& holder);

/// Whether some of a button on or below that node is on screen and uncovered, whether it can be pressed now or not.
bool IsButtonInSight(const Node& holder);

/// A point where a thumb would get hold of the joystick; nothing while all of it is covered.
std::optional<Vec2> GripPointOf(const Joystick& joystick);
