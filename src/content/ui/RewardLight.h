#pragma once

#include "content/kit/Basics.h"

/// Slowly turning rays of light, centered on `offset` from the parent's middle.
void AddSunburst(kit::Parent parent, Color color, float diameter, Vec2 offset = {});
