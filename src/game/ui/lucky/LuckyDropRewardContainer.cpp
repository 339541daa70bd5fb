/*
 * Draws one tile of the ring: dimmed in its default frame while on offer, lit briefly by a fading
 * selector, then enlarged and undimmed in the selected frame once won.
 */
#include "game/ui/lucky/LuckyDropRewardContainer.h"

#include "engine/tween/Tween.h"

namespace {

constexpr Color dimmed{0.75f, 0.75f, 0.75f};
constexpr float winnerScale = 1.15f;

}  // namespace

void LuckyDropRewardContainer::Offer(const SkillSetting& skill) {
    upgradeType = skill.skillType;
    winner = false;
    icon->SetSprite(skill.skillIcon);
    bg->SetSprite(defaultSprite);
    bg->SetColor(dimmed);
}

void LuckyDropRewardContainer::SelectorFlash(float duration) const {
    selector->node().SetActive(true);
    // A fade left from an earlier flash would compete with this one and hide the selector when it
    // ended.
    tween::Kill(selector);
    tween::Fade(selector, 0, duration).From(1).Eased(Ease::InQuad).OnComplete([this] {
        selector->node().SetActive(false);
    });
}

void LuckyDropRewardContainer::Winner() {
    winner = true;
    tween::Scale(node(), winnerScale, 0.25f);
    SelectorFlash(0.1f);
    bg->SetSprite(frameSelectedSprite);
    bg->SetColor(colors::white);
}
