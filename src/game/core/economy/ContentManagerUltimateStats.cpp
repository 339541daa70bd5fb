/*
 * Works out the numbers shown for an ultimate ability and lays them out as two columns of text
 * with icons. Fixed figures per kind come from a local table; the getters combine them with the
 * ability's data and the player's saved rank or level. `GetUltimateStatInfo` calls those getters
 * and picks a layout for the kind. Healing and damage also read the current player, so those
 * layouts need one in the game.
 */
#include <fmt/core.h>

#include "engine/math/Enum.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/core/economy/ContentManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

using enum PlayerUltiType;

namespace {

constexpr float radiusGrowthPerRank = 0.5f;
constexpr int baseChargeRate = 5;

// The entries below are filled by position, so the order of the fields matters. A field left out
// keeps its default.
struct Figures {
    float radius = 4;
    bool radiusGrows = false;
    float duration = 4;
    /// For each count that the rank gives; 0 where there is always one.
    int projectilesEach = 0;
    /// What its projectiles are called.
    std::string_view noun = "Projectiles";
};

// Kinds without an entry get the defaults. `Berserker` is one of them; its duration is taken from
// the ability's data instead.
Figures FiguresOf(PlayerUltiType type) {
    constexpr int barrage = UltimateAbility::barrageHits;
    switch (type) {
        case DivineJudgment: return {6, false, 0.1f, 0, "Zones"};
        case CallOfElves: return {6, true, 0.2f, 0, "Zones"};
        case RocketBarrage: return {4, false, 6, barrage};
        case MeteorStrike: return {3.5f, false, 3, 1, "Meteors"};
        case MagicMissiles: return {5, false, 5.2f, barrage};
        case PlasmaBarrier: return {4.5f, true, 6};
        case StormBeacon: return {5.5f, true, 6, 0, "Beacons"};
        case HealingSeal: return {4, false, 6};
        case TimeBarrier: return {6, true, 10};
        case UfoCall: return {4, true, 3.5f};
        case HammerStrike: return {4, false, 1.5f, 1, "Hammers"};
        case IonStrike: return {3, false, 5, 0, "Beams"};
        case LaserCannon: return {5, false, 6, barrage};
        case PulseGrenade: return {4, true, 5, 0, "Grenades"};
        case SpiritBomb: return {5.5f, true, 5, 0, "Bombs"};
        case StarRays: return {4, false, 3.5f, barrage};
        case StormCall: return {6, true, 6, barrage, "Fields"};
        default: return {};
    }
}

int RankOf(PlayerUltiType type) {
    return ContentManager::GetPlayerUltimateSkill(type).currentRank;
}

// Four kinds show a fixed text whatever `seconds` is: `MeteorStrike` reads "1s" although
// `GetUltimateDuration` gives 3. For the others the format drops trailing zeros, so 6 gives "6s"
// and 5.2 gives "5.2s".
std::string DurationLine(PlayerUltiType type, float seconds) {
    if (type == DivineJudgment || type == CallOfElves) return "Duration: Instant";
    if (type == MeteorStrike) return "Duration: 1s";
    if (type == HammerStrike) return "Duration: 1.25s";
    return fmt::format("Duration: {:.7g}s", seconds);
}

}  // namespace

float ContentManager::GetUltimateRadius(PlayerUltiType ultimateType) const {
    const Figures figures = FiguresOf(ultimateType);
    // A fixed radius returns before the data is looked up, so it cannot throw for a missing entry.
    if (!figures.radiusGrows) return figures.radius;
    // The rank effect counts at half strength. With radius 6, effect 0.2 and rank 2: 6 * (1 + 0.1
    // * 2) = 7.2.
    const float growth = radiusGrowthPerRank * GetUltimateData(ultimateType).rankEffectValue;
    return figures.radius * (1 + growth * static_cast<float>(RankOf(ultimateType)));
}

float ContentManager::GetUltimateDuration(PlayerUltiType ultimateType) const {
    if (ultimateType == Berserker) return GetUltimateData(Berserker).BerserkerSecondsAt(RankOf(Berserker));
    return FiguresOf(ultimateType).duration;
}

int ContentManager::GetUltimateProjectiles(PlayerUltiType ultimateType) const {
    const int each = FiguresOf(ultimateType).projectilesEach;
    // The rank's effect becomes a whole number before it is multiplied, so a barrage grows by
    // complete sets of `barrageHits`.
    return each == 0 ? 1 : each * ToInt(GetUltimateData(ultimateType).RankEffectAt(RankOf(ultimateType)));
}

// A share of the player's maximum hit points, which grows with the rank. The 1 added to the rank
// keeps rank 0 from healing nothing: 1000 hit points, effect 0.02 and rank 1 give 0.02 * 2000 =
// 40.
int ContentManager::GetUltimateHealing(PlayerUltiType ultimateType) const {
    const float maxHp = Gameplay().player->actor->hpBarController->maxHp;
    return ToInt(GetUltimateData(ultimateType).rankEffectValue *
                 (maxHp * static_cast<float>(RankOf(ultimateType) + 1)));
}

int ContentManager::GetUltimateChargeRate(PlayerUltiType ultimateType) const {
    const int level = GetPlayerUltimateSkill(ultimateType).currentLevel;
    // The bonus is a fraction and the base is already in percent: 0.1 gives 10 + 5 = 15.
    return ToInt(GetUltimateData(ultimateType).ChargeBonusAt(level) * 100) + baseChargeRate;
}

int ContentManager::GetUltimateStatBonus(PlayerUltiType ultimateType) {
    return ultimateType == Berserker ? 300 : 0;
}

int ContentManager::GetUltimateSlowRate(PlayerUltiType ultimateType) {
    return ultimateType == TimeBarrier ? 60 : 0;
}

ContentManager::UltimateStatInfo ContentManager::GetUltimateStatInfo(PlayerUltiType ultimateAbility) const {
    const PlayerUltiType type = ultimateAbility;
    // Checked first, because the switches here have defaults that would take an unknown value for
    // an ordinary damaging ability.
    if (!IsEnumMember(type)) throw std::out_of_range("ultimateAbility");
    const ItemLooks& looks = Gui();
    const Sprite sizeIcon = looks.spriteRadiusUp, timeIcon = looks.spriteCooldownDown,
                 chargeIcon = looks.spriteRecharge;
    const std::array usualIcons{looks.spriteDamageUp, sizeIcon, timeIcon, looks.spriteProjectileUp};
    // Must come before the lines below: the charge rate looks up the ability's data, which throws
    // for a kind without an entry.
    if (type == None) return {.icons = usualIcons};

    // These three are built for every kind that gets here, so each needs an entry in
    // `ultimatesData`. Healing and damage are computed only inside their own cases, as they need
    // the player.
    const std::string size = fmt::format("Size: {:.7g}m", GetUltimateRadius(type));
    const std::string duration = DurationLine(type, GetUltimateDuration(type));
    const std::string charge = fmt::format("Charge Rate: +{}%", GetUltimateChargeRate(type));
    switch (type) {
        // The left column takes two icons and the right one a single icon; the fourth stays blank.
        case PlasmaBarrier: return {size + "\n" + duration, charge, {sizeIcon, timeIcon, chargeIcon}};
        case HealingSeal:
            return {fmt::format("Heal: {}/0.2s \n{}", GetUltimateHealing(type), size),
                    duration + "\n" + charge,
                    {looks.spriteEffectUp, sizeIcon, timeIcon, chargeIcon}};
        case TimeBarrier:
            return {fmt::format("Slow: {}%\n{}\n", GetUltimateSlowRate(type), size),
                    duration + "\n" + charge,
                    {looks.spriteSlow, sizeIcon, timeIcon, chargeIcon}};
        // The saucer takes enemies away rather than hurting them, so it has no damage to show: its size keeps
        // the first line and the icon under it is left blank.
        case UfoCall: return {size, duration + "\n" + charge, {sizeIcon, Sprite{}, timeIcon, chargeIcon}};
        case Berserker:
            return {fmt::format("Attack Speed: +{}%\n{}", GetUltimateStatBonus(type), duration),
                    "\n" + charge,
                    {looks.spriteStatBuff, timeIcon, chargeIcon}};
        // Kinds that deal damage. The noun labels the count, as in "Zones: 1" for
        // `DivineJudgment`.
        default:
            return {fmt::format("Damage: {}\n{}", ToInt(GetUltimateTotalDamage(type)), size),
                    fmt::format("{}\n{}: {}", duration, FiguresOf(type).noun, GetUltimateProjectiles(type)),
                    usualIcons};
    }
}
