#pragma once

#include <vector>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/progress/PlayerUltiType.h"

/// The widgets that describe one ultimate ability as the player has it. The screen's top panel holds one, and so does
/// the info popup.
struct UltimateSheet {
    Ref<Image> icon, rankIcon;
    Ref<Label> name, description, level, rank, gradeText;
    /// The level is a part of it.
    Ref<Slider> xpBar;
    Ref<Node> stats;
    Ref<Label> statsLeft, statsRight;
    std::vector<Ref<Image>> statIcons;

    void Show(PlayerUltiType type) const;
    /// The grade, the rank, the bar and the stats.
    void SetProgressShown(bool isShown) const;
};
