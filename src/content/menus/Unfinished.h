#pragma once

#include "engine/scene/Template.h"

// TODO: each use of these stands in for a screen that is still to be built. Remove this file with the last of them.

/// For the battle tab to open.
Template::Builder UnfinishedSubScreen(std::string title, std::string icon);
