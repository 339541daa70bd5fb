/*
 * Builds the two fixed tables of talents on first use and puts the bought ones into effect. A
 * talent works in two ways: `AddBonusOf` adds it to this manager's fields, at launch and on
 * purchase, and `ApplyTo` changes a living player, on purchase or when a player is created. The
 * bought talents are copies in the player's save, and the unlocked counts are taken from there.
 * Run events clear the experience collected in a wave and credit it at the end.
 */
#include "game/core/progress/TalentManager.h"

#include "game/combat/Player.h"
#include "game/core/RootManager.h"
#include "game/core/economy/Saturating.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"

using enum PlayerTalentType;

namespace {

constexpr int levelsPerSpecialTalent = 5;

// The five tracks take turns, and each full round raises their percentage. Index 7 is track 2 in
// round 1: Critical at 0.1 + 0.04 = 0.14 percent, stored as the share 0.0014, for 800 gold.
std::vector<PlayerTalent> MakeStatTalents() {
    struct Track {
        StatType stat;
        float firstPercent, percentPerRound;
    };
    constexpr Track tracks[] = {{StatType::Damage, 1, 0.25f},
                                {StatType::MaxHp, 0.25f, 0.05f},
                                {StatType::Critical, 0.1f, 0.04f},
                                {StatType::ReloadReduction, 0.1f, 0.02f},
                                {StatType::AttackSpeed, 0.1f, 0.01f}};
    constexpr int trackCount = std::size(tracks);

    std::vector<PlayerTalent> talents;
    for (int i = 0; i < TalentManager::TALENT_COUNT; ++i) {
        const Track& track = tracks[i % trackCount];
        const int round = i / trackCount;
        const float percent = track.firstPercent + track.percentPerRound * static_cast<float>(round);
        talents.push_back({Stat, track.stat, percent / 100, 100 * (i + 1), CurrencyType::Gold, false});
    }
    return talents;
}

// Prices climb by 25 from 25 to 250. The value of `SkillAtStart` is 0 because that talent only
// sets a flag.
std::vector<PlayerTalent> MakeSpecialTalents() {
    constexpr std::pair<PlayerTalentType, float> values[TalentManager::SPECIAL_TALENT_COUNT] = {
        {SkillAtStart, 0},          {DropChanceBonus, 0.15f}, {ReRollSkill, 3},
        {ResourceGainBonus, 0.25f}, {BigCriticalBonus, 0.1f}, {TalentXpGainBonus, 0.5f},
        {EvasionAndMovement, 0.1f}, {AmmoBonus, 0.25f},       {BigAttackSpeedBonus, 0.15f},
        {ProjectileBonus, 1}};

    std::vector<PlayerTalent> talents;
    int cost = 0;
    for (const auto& [type, value] : values) {
        cost += 25;
        talents.push_back({type, StatType::Damage, value, cost, CurrencyType::Premium, true});
    }
    return talents;
}

// This is the list inside the live save, so adding to it changes the record in memory; writing it
// out is a separate step.
std::vector<PlayerTalent>& Unlocked() {
    return PlayerPreferences::Instance().playerData.unlockedTalents;
}

void ApplyTo(Player& player, const PlayerTalent& talent) {
    switch (talent.talentType) {
        case Stat: player.Stats().AddStat(talent.statType, talent.value); break;
        case BigCriticalBonus: player.Stats().AddStat(StatType::Critical, talent.value); break;
        case EvasionAndMovement: player.Stats().AddStat(StatType::Evasion, talent.value); break;
        case BigAttackSpeedBonus: player.Stats().AddStat(StatType::AttackSpeed, talent.value); break;
        case AmmoBonus: player.RefillMagazines(); break;
        // The other kinds touch nothing on the player here and act through the manager's fields.
        default: break;
    }
}

}  // namespace

void TalentManager::OnCreate() {
    RootManager::talentManager = this;
    // The fields start at zero and each talent is added to them, so this may run only once: a
    // second pass would double every sum.
    for (const PlayerTalent& talent : Unlocked()) AddBonusOf(talent);
    // Sets `reqXp` before any experience can be credited; left at 0, it would let the level loop
    // in `AddCollectedXp` run up to the last level.
    RefreshFor(GetTalentLevel());
    LoadHeldLevelUp();
}

void TalentManager::OnFirstFrame() {
    GameplayManager& run = *RootManager::gameplayManager;
    run.OnWaveStartEvent.Subscribe(*this, [this] { collectedXp = 0; });
    // A boss level starts no wave, and a won one counts what its kills earned: nothing that a lost run left behind
    // may be counted with it.
    run.OnChapterStartEvent.Subscribe(*this, [this] { collectedXp = 0; });
    // In infinite mode the end of a wave credits nothing here.
    run.OnWaveEndEvent.Subscribe(*this, [this] {
        if (!GameplayManager::isInfiniteWaveActive()) AddCollectedXp();
    });
}

const PlayerTalent& TalentManager::GetTalent(int talentIndex, bool isSpecial) {
    // Built once and never changed, so the returned references stay valid while the game runs.
    static const std::vector<PlayerTalent> talents = MakeStatTalents();
    static const std::vector<PlayerTalent> specialTalents = MakeSpecialTalents();
    return (isSpecial ? specialTalents : talents).at(talentIndex);
}

int TalentManager::GetUnlockedTalentCount(bool isSpecial) const {
    return static_cast<int>(std::ranges::count(Unlocked(), isSpecial, &PlayerTalent::isSpecial));
}

int TalentManager::GetUnlockableTalentCount(bool isSpecial) const {
    // One talent opens per level and one special talent per five levels, up to the size of the
    // table: level 12 gives 12 and 2, level 63 gives 50 and 10.
    return std::min(GetTalentCount(isSpecial), GetTalentLevel() / (isSpecial ? levelsPerSpecialTalent : 1));
}

bool TalentManager::IsThereNewTalentToUnlock() const {
    return GetUnlockedTalentCount(false) < GetUnlockableTalentCount(false) ||
           GetUnlockedTalentCount(true) < GetUnlockableTalentCount(true);
}

void TalentManager::UnlockTalent(int talentIndex, bool isSpecial) {
    const PlayerTalent& talent = GetTalent(talentIndex, isSpecial);
    Unlocked().push_back(talent);
    // The fields are raised before the player is touched, so whatever reads them during `ApplyTo`
    // already sees the new talent.
    AddBonusOf(talent);

    // Without a player there is nothing to change now; `ApplyAllPlayerTalents` does it for the
    // next one.
    if (const Ref<Player> player = RootManager::gameplayManager->player) {
        ApplyTo(*player, talent);
        // Special talents carry `Damage` as their stat, so only the MaxHp track gets here.
        if (talent.statType == StatType::MaxHp) player->RaiseMaxHpByShare(talent.value);
    }
    // `AddBonusOf` has raised the manager's total; the chapter in progress keeps its own count,
    // which gets the same 3 rerolls and is saved separately from the player's record.
    if (talent.talentType == ReRollSkill) {
        auto& save = PlayerPreferences::Instance();
        int& rerolls = save.chapterProgress.availableRerollCount;
        rerolls = AddToAmount(rerolls, ToInt(talent.value));
        save.SaveChapterProgress();
    }
}

void TalentManager::ApplyAllPlayerTalents() const {
    // The player must already be set in the gameplay manager when this is called.
    for (const PlayerTalent& talent : Unlocked()) ApplyTo(*RootManager::gameplayManager->player, talent);
}

void TalentManager::AddBonusOf(const PlayerTalent& talent) {
    switch (talent.talentType) {
        case SkillAtStart: isSkillAtStartUnlocked = true; break;
        case DropChanceBonus: dropChanceBonus += talent.value; break;
        case ReRollSkill: availableReRollCount += ToInt(talent.value); break;
        case ResourceGainBonus: resourceGainBonus += talent.value; break;
        case BigCriticalBonus: isTalentedCriticalUnlocked = true; break;
        case TalentXpGainBonus: talentXpGainBonus += talent.value; break;
        case EvasionAndMovement: movementSpeedBonus += talent.value; break;
        case AmmoBonus: ammoBonus += talent.value; break;
        case ProjectileBonus: projectileBonus += ToInt(talent.value); break;
        // These two have no field of their own and work through `ApplyTo` alone.
        case Stat:
        case BigAttackSpeedBonus: break;
    }
}
