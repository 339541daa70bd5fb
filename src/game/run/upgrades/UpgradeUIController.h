#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Enum.h"
#include "engine/scene/Template.h"
#include "game/run/upgrades/SkillSetting.h"
#include "game/run/upgrades/UpgradeConstants.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class ParticleEffect;
class SkillUpgradeItem;

/// A number for each upgrade, 0 at first.
class PerUpgrade {
public:
    int& operator[](UpgradeType type) { return values.at(static_cast<std::size_t>(type)); }
    int operator[](UpgradeType type) const { return values.at(static_cast<std::size_t>(type)); }

private:
    std::array<int, enumCount<UpgradeType>> values{};
};

/// The run's upgrade levels, and the screen on which the player picks one of three while the game is paused. It lives
/// as long as the interface and is reached as `Gameplay().upgradeUi`. There is a source file for each heading below.
class UpgradeUIController : public Behaviour, public UpgradeConstants {
public:
    static constexpr int cardsShown = 3;

    std::vector<SkillSetting> skillSettings;

    Ref<Image> bg;
    /// The headline with its ornaments, the buttons, and the frame of the skills taken.
    Ref<CanvasGroup> ribbon, buttons, gainedFrame;
    Ref<Label> levelText, chooseText, yourSkillsText, reRollButtonText;
    Ref<Node> upgradeCarrier, gainedCarrier, rvIcon, bonusUpgradeFound;
    /// Above the level, where the bonus pick shows its title instead.
    Ref<Node> levelStars;
    Ref<Button> reRollButton, resumeButton;
    Ref<ParticleEffect> vfx;
    Template cardPrefab, starPrefab;
    /// Its root's image is the tile, and its first child's the icon.
    Template skillIconPrefab;
    Sprite starFull, starEmpty;

    PerUpgrade upgradeLevels;
    /// Every level taken, in order, but for armor and healing, which the saved hit points carry.
    std::vector<UpgradeType> collectedUpgrades;
    /// The last draw, in the order shown.
    std::vector<SkillSetting> possibleUpgrades;
    /// The screen is open, also in the moment between two draws.
    bool isActive = false;
    /// A bonus pick has been offered since the last level-up.
    bool isBonusRvBlocked = false;

    // Effects

    void ResetUpgradeLevels();
    /// Does nothing at the upgrade's highest level, or for a value that is no upgrade.
    void UpgradeLevelUp(UpgradeType type);
    /// Throws when there is no such row.
    const SkillSetting& SettingOf(UpgradeType type) const;

    /// What each level of Max HP adds to the maximum hit points.
    float maxHpPerLevel() const;
    float incomeMultiplier() const;
    float enemySpeedMultiplier() const;
    /// Added to a damage factor of 1 while the share of hit points left is below `rageHpLimit`.
    float rageDamageMultiplier() const;
    float rageHpLimit() const;
    float enemyExplodeChance() const;

    // Texts

    /// For the level that a pick would reach.
    std::string DescriptionFromType(UpgradeType type) const;

    // Draw

    /// At least `fillMax` candidates, shuffled. An internal request also shows the first three.
    const std::vector<SkillSetting>& PickUpgrades(bool isUpgradesRv, int fillMax = cardsShown,
                                                  bool internalRequest = true);

    // Panel

    /// `shouldShowRv` opens the bonus pick, whose cards each cost a video.
    void OpenUpgradesUi(bool forced = false, bool shouldShowRv = false);
    /// After a re-roll's close it stays `isActive`, for the opening that follows.
    void CloseUpgradesUi(bool isReRoll = false);
    void ReRollButtonOnClick();
    void ResumeButtonOnClick();
    /// False when the pick is refused: it is too early, or one has been made.
    bool UpgradeClicked(const SkillSetting& skill);

private:
    static constexpr float chosenAnimDuration = 0.5f;
    static constexpr float leaveSeconds = chosenAnimDuration / 2;

    void OnCreate() override;

    void ApplyEffect(UpgradeType type) const;

    bool IsEligible(const SkillSetting& skill) const;
    void DrawFrom(std::span<const UpgradeType> pool);
    void DrawFromGeneralPool();

    void ShowParts(bool show) const;
    /// A fall or a win before the cards are dealt takes the opening back, unanswered: an owed pick waits, as one that
    /// falls due then does, for a revive.
    void WithdrawOpening();
    void FadeIn() const;
    void SetUpButtons() const;
    void ShowBonusTitle() const;
    void FinishClosing(bool isReRoll);
    void ReRoll();
    void ReopenSoon(bool shouldShowRv);
    void After(float realSeconds, std::function<void()> action);
    void FinishPick();
    bool ShouldShowSecondTime() const;

    // Cards

    void SetupUi(bool shouldShowRv);
    void BuildCard(const SkillSetting& skill, bool isRv) const;
    void AddStars(const SkillUpgradeItem& card, const SkillSetting& skill) const;
    /// With the level that it stands for, when that is above 0.
    Node& AddSkillsIcon(const SkillSetting& skill, Node& row, int level = 0) const;
    void ShowDrawnCards(bool isRv);
    void ActivateButton(const SkillSetting& skill, float delay, bool isRv);
    void CardClicked(const SkillSetting& skill, Node& card);
    void DismissCards() const;

    /// The first game's pool. It loses each upgrade that is picked in that game.
    std::vector<UpgradeType> biasedUpgrades{UpgradeType::Ricochet,     UpgradeType::ElectricBullet,
                                            UpgradeType::ExtraBarrel,  UpgradeType::DiagonalBullets,
                                            UpgradeType::ThrowMolotov, UpgradeType::Dmg};
    /// Filled when the cards are first built; until then no upgrade is locked.
    PerUpgrade unlockLevels;
    std::string yourSkillsCaption;
    bool isBonusPanel = false;
    bool waitBeforeClick = false;
    /// This opening has had its answer: a pick, a re-roll or a refusal.
    bool upgradePicked = false;
};
