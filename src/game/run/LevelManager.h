#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/save/ChapterProgress.h"

/// Knows which chapter, wave and difficulty are played, moves the player between chapters, and builds the first world
/// behind the menu. One of the managers.
class LevelManager : public Behaviour {
public:
    static constexpr int tutorialWaveCount = 10;
    /// From this chapter on the base can reach its highest level.
    static constexpr int maxWallUpgradeChapter = 4;
    static constexpr int maxDifficulty = 4;
    static constexpr float chapterStrDamageMultiplier = 0.15f;
    static constexpr auto chapterNames = std::to_array<std::string_view>(
        {"Meadows", "Arctic", "Sahara", "Forest", "Leafall", "Crater", "Frostfire", "Oasis", "Thicket", "Dark Wood",
         "Poles", "Industry", "Wilderness", "Deepforest", "Haunted"});
    static constexpr int numChapters = static_cast<int>(chapterNames.size());

    std::vector<float> chapterStrMultiplier;
    /// From 1, like the next two.
    int currentChapter = 1;
    /// The wave.
    int currentLevel = 1;
    int currentDifficulty = 1;
    /// -1 outside a boss level.
    int bossLevel = -1;
    /// Chapters started in this launch.
    int numSessions = 0;
    bool isFirstGame = false;
    bool isBusyPreparingLevel = false;

    bool isBossLevel() const { return bossLevel >= 0; }
    static int waveCount();
    int currentMaxWaveCount() const { return currentChapter == 1 ? tutorialWaveCount : waveCount(); }
    float currentChapterHardness() const;
    /// May be one more than `numChapters`, once the last is won.
    static int GetMaxPlayableChapter();
    static int GetDifficultyFromChapter(int chapterIndex);
    /// The highest unlocked chapter that is not completed.
    static int GetNextChapter();
    /// The current wave, counted through all chapters.
    int GetEventLevelOfCurrentLevel() const;

    // Reports of the run. None of them touches the saved chapter on a boss level.

    void OnChapterStart();
    void OnLevelStart();
    void OnLevelSuccess();
    void UpdateCurrentProgress();
    void OnDeath();
    void OnRevive();

    // Reports of the result screen.

    void OnChapterSuccess();
    void OnChapterFail();
    void OnBossSuccess();
    void OnBossFail(float bossHpPercentage);

    // Each of these replaces the world.

    void OnChapterEnd(bool playImmediately);
    void StartBossLevel(int newBossLevel);
    void SwitchChapterTo(int chapterIndex);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(StartUp()); }

    Routine StartUp();
    Routine PrepareLevel(bool playImmediately);
    Routine StartBossFight();
    void OfferResume();

    void EnterChapter(int chapter);
    void SaveNewProgress() const;
    void ChapterFinished(int chapter);

    std::optional<ChapterProgress> failBackupProgress;
};
