#include "game/run/LevelManager.h"

#include "game/core/RemoteConfigsLoader.h"
#include "game/core/RootManager.h"
#include "game/core/save/PlayerPreferences.h"

void LevelManager::OnCreate() {
    RootManager::levelManager = this;
    const ChapterProgress& progress = PlayerPreferences::Instance().chapterProgress;
    currentChapter = progress.chapter;
    currentLevel = progress.level;
    currentDifficulty = GetDifficultyFromChapter(currentChapter);
}

int LevelManager::GetDifficultyFromChapter(int chapterIndex) const {
    const auto& statuses = PlayerPreferences::Instance().playerData.chapterStatuses;
    return chapterIndex > std::ssize(statuses) ? 1 : statuses.at(chapterIndex - 1).difficulty;
}

int LevelManager::GetEventLevelOfCurrentLevel() const {
    if (currentChapter == 1) return currentLevel;
    return tutorialWaveCount + (currentChapter - 2) * RemoteConfigsLoader::BalanceConfig().WaveCount + currentLevel;
}
