#pragma once

#include "content/base/BaseLayout.h"

class ExpandController;
class SpriteRenderer;
class WorldText;

// The squares of the base on which the player buys something. Each is built on an upright node.

/// With a dashed line around the `area` that it sells, which is in the world.
void BuildPaySquare(Node& root, ExpandController& zone, const Rect& area);

/// An interact zone.
void BuildOffer(Node& root, const BaseLayout::Offer& offer);
/// Only its look: the square, or the tower that replaces it.
void AddFinishedOffer(Node& root, const BaseLayout::Offer& offer);

SpriteRenderer& AddGroundSquare(Node& parent, std::string_view sprite);
/// The caption of a square.
WorldText& AddSign(Node& node, std::string_view text);
