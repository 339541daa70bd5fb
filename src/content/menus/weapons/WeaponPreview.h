#pragma once

#include "engine/scene/Template.h"

struct WeaponPresentable;

/// A window on a `FiringRange` with that weapon. It fills its parent.
Template WeaponPreview(const WeaponPresentable& weapon);
