/*
 * Sets the stars of an upgrade card and restores its look, so that the same card can be used for
 * another choice.
 */
#include "game/ui/widgets/SkillUpgradeItem.h"

void SkillUpgradeItem::FillInStars(int fullStars, int emptyStarCount, Sprite activeSprite,
                                   Sprite deActivateSprite) const {
    for (int i = 0; i < std::ssize(Stars); ++i) {
        // With 5 stars, 2 full and 1 empty, the first two get the active sprite, the third the
        // inactive one, and the last two are hidden.
        Stars[i]->SetSprite(i < fullStars ? activeSprite : deActivateSprite);
        Stars[i]->node().SetActive(i < fullStars + emptyStarCount);
    }
}

void SkillUpgradeItem::Reset() const {
    node().SetLocalScale(1);
    // Inactive parts are included, or one that is hidden now would still be faded when shown
    // later.
    for (const Ref<Label>& label : node().FindAllInChildren<Label>(Search::IncludeInactive)) label->SetAlpha(1);
    for (const Ref<Image>& image : node().FindAllInChildren<Image>(Search::IncludeInactive)) image->SetAlpha(1);
    if (rewardedIcon) rewardedIcon->SetActive(false);
}
