#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// The parts of one card of the upgrade choice, which fills them in.
class SkillUpgradeItem : public Behaviour {
public:
    Ref<Label> skillName, levelText, skillDescription, unlockText, newText;
    Ref<Image> skillIcon, titleBg, glow;
    Ref<Node> starContainer, lockedVisual, rewardedIcon;
    std::vector<Ref<Image>> Stars;

    /// The stars beyond these are hidden.
    void FillInStars(int fullStars, int emptyStarCount, Sprite activeSprite, Sprite deActivateSprite) const;
    /// Undoes the scaling and fading of a pick.
    void Reset() const;
};
