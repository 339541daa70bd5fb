#pragma once

#include "content/base/BaseLayout.h"

/// Adds the expansion zones with all that is in them to a level that is being built.
void AddBase(Node& level, const BaseLayout& base);

/// Only the look of the base with everything bought; it needs no running game.
void AddFinishedBase(Node& parent, const BaseLayout& base, int wallLevel);
