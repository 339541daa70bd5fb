#pragma once

#include "engine/scene/Layer.h"

/// The layers whose colliders block or trigger those of `layer`. Queries ignore this and use their own mask.
///
///   Default            scenery and whatever has no better place: meets characters, ground, obstacles and debris
///   Ground             carries whatever falls
///   Obstacle           walls, turrets and rocks: stops characters and debris, but neither shots nor pickups
///   Player, Enemy      characters, who bump into each other; crates and barrels count as Enemy
///   NonCollidingEnemy  followers: characters that bump into no other character
///   BossPart           a character's further colliders
///   Projectile         shots of either side: meet characters only
///   Hazard             fields, flames, auras and beams: meet characters only
///   Gate               the trigger across a gate's passage: meets characters only
///   Zone               what the player alone can step on: pay squares, building spots, chests, collectibles
///   Pickup             meets the ground and the magnet only
///   Magnet             meets pickups only
///   Debris             loose parts: meet scenery only
///   UI, Preview        meet nothing
LayerMask LayersMetBy(Layer layer);
