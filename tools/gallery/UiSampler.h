#pragma once

#include "engine/scene/Node.h"

// Made-up screens that show every part of the kit. Each builds into the root of a screen canvas.

/// A popup with a model, controls, a scrolling grid and buttons.
void BuildSamplePopup(Node& root);
/// A ribbon over a choice of cards, with what is shown in a run.
void BuildSampleChoice(Node& root);
