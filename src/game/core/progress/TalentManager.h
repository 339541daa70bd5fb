#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/progress/PlayerTalent.h"

/// The player's level between runs, the talents that it opens and the bonuses of those bought. One of the managers.
class TalentManager : public Behaviour {
public:
    static constexpr int TALENT_COUNT = 50;
    static constexpr int SPECIAL_TALENT_COUNT = 10;
    static constexpr int EACH_TITLE_LEVEL_COUNT = 3;
    static constexpr int maxLevel = 63;

    // What the bought talents add up to. The floats are extra shares.
    bool isSkillAtStartUnlocked = false;
    bool isTalentedCriticalUnlocked = false;
    int availableReRollCount = 0;
    int projectileBonus = 0;
    float dropChanceBonus = 0;
    float resourceGainBonus = 0;
    float talentXpGainBonus = 0;
    float ammoBonus = 0;
    float movementSpeedBonus = 0;

    /// The experience that the next level takes.
    int reqXp = 0;
    /// Earned in the current wave: dying enemies add to it.
    int collectedXp = 0;

    int GetTalentLevel() const;
    /// The level that the player has been told of: below the saved one while a level-up is held back.
    int GetAnnouncedLevel() const { return levelBeforeHeldUp ? levelBeforeHeldUp : GetTalentLevel(); }
    /// Of the saved level.
    std::string_view GetPlayerTitle() const { return TitleFor(GetTalentLevel()); }
    static std::string_view TitleFor(int level);
    static int CalculateXpAmountFor(int level);
    /// Credits `collectedXp`, with the level-ups that follow. A held level-up waits for ShowHeldLevelUp, even past the
    /// end of the game.
    void AddCollectedXp(bool isLevelUpHeld = false);
    /// Plays the level-up that a credit held back, if any, up to the saved level. With `afterChests` its card waits for
    /// the chests being opened, which it would cover.
    void ShowHeldLevelUp(bool afterChests);
    void SetTalentLevel(int newLevel);
    void RefreshFor(int talentLevel) { reqXp = CalculateXpAmountFor(talentLevel); }

    /// Throws when there is none at that index.
    static const PlayerTalent& GetTalent(int talentIndex, bool isSpecial);
    static int GetTalentCount(bool isSpecial) { return isSpecial ? SPECIAL_TALENT_COUNT : TALENT_COUNT; }
    int GetUnlockedTalentCount(bool isSpecial) const;
    int GetUnlockableTalentCount(bool isSpecial) const;
    bool IsThereNewTalentToUnlock() const;

    /// Checks nothing, and leaves it to the payment that follows to save the player's record.
    void UnlockTalent(int talentIndex, bool isSpecial);
    /// For a player that has just been created.
    void ApplyAllPlayerTalents() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void AddBonusOf(const PlayerTalent& talent);
    void LoadHeldLevelUp();
    /// 0 when none is held any more.
    void HoldLevelUpFrom(int announcedLevel);
    Routine ShowLevelUp(int level, bool afterChests = false);

    /// The level announced before a held level-up, 0 when none is held. It is saved, since a held level-up that a
    /// closed game never showed is shown at the next launch.
    int levelBeforeHeldUp = 0;
};
