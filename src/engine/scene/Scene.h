#pragma once

// What nearly every behaviour's source file needs.
#include "engine/scene/Engine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
