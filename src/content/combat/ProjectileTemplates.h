#pragma once

#include "engine/math/Color.h"

class Node;
class TrailRenderer;
struct PrefabData;

/// The bullets of assets/tables/bullets, and the arrow and the spear of the upgrades.
void AddProjectileTemplates(PrefabData& data);

/// Only what is seen of the bullet that the node is named after.
void AddBulletLook(Node& root);

/// A tapering band behind the node.
TrailRenderer& AddTrail(Node& node, Color color, float width, float seconds);
