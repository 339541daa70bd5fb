#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/items/ItemTypes.h"

enum class EndScreenStageStatus { Win, Lose };

/// The end of a run, won or lost: reports the result, shows what was reached and found, and leads back to the menu.
/// `GUIManager` makes it and fills in the result before its first frame; it removes itself.
class LevelCompleteController : public Behaviour {
public:
    int stage = 0;
    int chapter = 0;
    EndScreenStageStatus sessionEndResult = EndScreenStageStatus::Win;
};
