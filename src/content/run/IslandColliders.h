#pragma once

#include "engine/math/Vector.h"

class Node;
struct IslandDefinition;

/// Where characters can be, as x and z from the start point: a little inside the path grid, so that the woods beyond
/// it hide where the world ends. On the near side the shore is the limit.
inline constexpr Rect playField{{-23.2f, -21}, {23.2f, 38.2f}};

/// Gives an island what physics and path-finding need: ground, an unseen fence along the shore and around the play
/// field, and a low solid for each prop that stands in the field.
void AddIslandColliders(Node& parent, const IslandDefinition& island);
