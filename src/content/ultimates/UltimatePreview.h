#pragma once

#include "engine/scene/Template.h"

/// A window on that show, played at that scale: on a few zombies if it is aimed, else about the soldier. It fills its
/// parent.
Template UltimatePreview(std::string showName, float scale, bool isAimed);
