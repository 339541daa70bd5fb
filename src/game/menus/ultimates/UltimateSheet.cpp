/*
 * Fills one ability's widgets from two sources: the catalogue gives the icon, name and
 * description, while the player's progress gives the level, rank, bar and grade. The stats come as
 * two text columns with matching icons. Show writes contents without switching any part on or off;
 * that is left to SetProgressShown.
 */
#include "game/menus/ultimates/UltimateSheet.h"

#include <fmt/core.h>

#include "game/core/economy/ContentManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr std::array grades{"Common", "Rare", "Epic", "Legendary"};

/// An empty line would part the others from their icons.
std::string WithoutEmptyLines(std::string text) {
    // At most one line break goes from either end, so "\nDamage\n" becomes "Damage" while breaks
    // between lines stay.
    if (text.starts_with('\n')) text.erase(0, 1);
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

}  // namespace

void UltimateSheet::Show(PlayerUltiType type) const {
    const ContentManager& content = *RootManager::contentManager;
    const UltimateAbility& ability = content.GetUltimateData(type);
    icon->SetSprite(ability.abilityIcon);
    name->SetText(ability.abilityName);
    description->SetText(ability.abilityDesc);

    const UltimateSkill skill = ContentManager::GetPlayerUltimateSkill(type);
    level->SetText(std::to_string(skill.currentLevel));
    rank->SetText(fmt::format("{} / {}", skill.currentRank, ContentManager::ULTIMATE_MAX_RANK));
    xpBar->SetValue(ContentManager::GetUltimateLevelBarRatioFor(type));
    // Ranks count from 0: 0 reads "Common" and 3 "Legendary". The check keeps a higher rank from
    // reading past the array.
    if (skill.currentRank < std::ssize(grades)) {
        gradeText->SetText(grades[skill.currentRank]);
        gradeText->SetColor(Gui().GetColorForRank(skill.currentRank));
    }

    const ContentManager::UltimateStatInfo info = content.GetUltimateStatInfo(type);
    statsLeft->SetText(WithoutEmptyLines(info.textLeft));
    statsRight->SetText(WithoutEmptyLines(info.textRight));
    for (std::size_t i = 0; i < statIcons.size(); ++i) {
        // The catalogue must supply an entry for each icon widget, since at() throws on a missing
        // one. A null entry shows the empty sprite.
        statIcons[i]->SetSprite(info.icons.at(i) ? info.icons[i] : Gui().spriteEmpty);
    }
}

void UltimateSheet::SetProgressShown(bool isShown) const {
    for (Node* part : {&gradeText->node(), &rank->node(), &rankIcon->node(), &xpBar->node(), stats.Get()}) {
        part->SetActive(isShown);
    }
}
