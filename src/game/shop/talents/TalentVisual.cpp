/*
 * Turns a talent's value into the text of its description, by putting formatted numbers in the
 * place of the two placeholders.
 */
#include "game/shop/talents/TalentVisual.h"

#include "engine/math/Format.h"

namespace {

constexpr float criticalDamageBonus = 0.5f;

std::string Number(float amount) {
    return FormatGrouped(amount, 2);
}

std::string Gain(float share) {
    // A share of 0.05 is shown as a gain of 5 percent.
    return "+" + Number(share * 100) + "%";
}

std::string FirstNumber(const PlayerTalent& talent) {
    switch (talent.talentType) {
        case PlayerTalentType::SkillAtStart: return "1";
        case PlayerTalentType::ReRollSkill: return Number(talent.value);
        case PlayerTalentType::ProjectileBonus: return "+" + Number(talent.value);
        default: return Gain(talent.value);
    }
}

// Replaces the first occurrence only, and leaves a text without the placeholder as it is.
void FillIn(std::string& text, std::string_view placeholder, const std::string& number) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), "<color=green>" + number + "</color>");
}

}  // namespace

std::string TalentVisual::FormatText(const PlayerTalent& talent) const {
    const bool isCritical = talent.talentType == PlayerTalentType::BigCriticalBonus;
    std::string text = desc;
    FillIn(text, "<stat1Here>", FirstNumber(talent));
    // The big critical bonus has a fixed second number, 50 percent. Other kinds repeat their value
    // as a percentage, which has no effect unless the description holds the second placeholder.
    FillIn(text, "<stat2Here>", Gain(isCritical ? criticalDamageBonus : talent.value));
    return text;
}
