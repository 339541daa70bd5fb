/*
 * Tracks the chapter, wave and difficulty in play and writes them to the save as the run reports
 * its events. Creation restores them from saved progress or picks the next open chapter. During a
 * run, wave starts and successes save the current state, a death wipes what was carried but keeps
 * a copy, and a revival puts that copy back. A won chapter raises its difficulty or unlocks its
 * successor before the next chapter is chosen, while boss levels only record their result.
 */
#include "game/run/LevelManager.h"

#include "game/core/RemoteConfigsLoader.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float hardnessPerDifficulty = 0.3f;

PlayerPreferences& Saves() {
    return PlayerPreferences::Instance();
}

std::vector<ChapterStatus>& Statuses() {
    return Saves().playerData.chapterStatuses;
}

}  // namespace

void LevelManager::OnCreate() {
    RootManager::levelManager = this;
    chapterStrMultiplier = Quarro::Configs::BalanceConfig().ChapterStrMultiplier;
    const std::vector<float>& remote = RemoteConfigsLoader::BalanceConfig().ChapterStrMultiplier;
    // Remote values overwrite the local ones from the front, and the length stays the local one.
    // With 15 local and 10 remote values, the last five stay local; surplus remote values are
    // ignored.
    std::copy_n(remote.begin(), std::min(remote.size(), chapterStrMultiplier.size()), chapterStrMultiplier.begin());

    ChapterProgress& progress = Saves().chapterProgress;
    EnterChapter(Saves().IsThereSavedProgress() ? progress.chapter : GetNextChapter());
    // The chapter must be entered first, since the highest wave depends on it.
    currentLevel = std::clamp(progress.level, 1, currentMaxWaveCount());
    progress.chapter = currentChapter;
    progress.level = currentLevel;
    Saves().SaveChapterProgress();
    isFirstGame = Saves().IsFirstGame() && currentChapter == 1;
}

int LevelManager::waveCount() {
    return RemoteConfigsLoader::BalanceConfig().WaveCount;
}

float LevelManager::currentChapterHardness() const {
    // Each difficulty above the first adds 30% of the chapter's multiplier: at difficulty 3 the
    // factor is 1 + 0.3 * 2 = 1.6. The table needs an entry for the chapter, or at() throws.
    return chapterStrMultiplier.at(currentChapter - 1) * (1 + hardnessPerDifficulty * (currentDifficulty - 1));
}

int LevelManager::GetMaxPlayableChapter() {
    return static_cast<int>(Statuses().size());
}

int LevelManager::GetDifficultyFromChapter(int chapterIndex) {
    return chapterIndex > GetMaxPlayableChapter() ? 1 : Statuses().at(chapterIndex - 1).difficulty;
}

int LevelManager::GetNextChapter() {
    for (int chapter = GetMaxPlayableChapter(); chapter >= 1; --chapter) {
        if (!Statuses()[chapter - 1].isCompleted) return chapter;
    }
    // With everything completed this is the last entry, or 0 when there are none; EnterChapter
    // clamps either into the valid range.
    return GetMaxPlayableChapter();
}

int LevelManager::GetEventLevelOfCurrentLevel() const {
    // With 20 waves per chapter, wave 5 of chapter 3 is 10 + 1 * 20 + 5 = 35.
    return currentChapter == 1 ? currentLevel : tutorialWaveCount + (currentChapter - 2) * waveCount() + currentLevel;
}

void LevelManager::EnterChapter(int chapter) {
    currentChapter = std::clamp(chapter, 1, numChapters);
    currentDifficulty = GetDifficultyFromChapter(currentChapter);
}

void LevelManager::SaveNewProgress() const {
    // Fields not named here take their defaults, so this begins the chapter afresh and carries
    // over just the rerolls.
    Saves().UpdateChapterProgress(
        {.chapter = currentChapter, .availableRerollCount = RootManager::talentManager->availableReRollCount});
}

void LevelManager::OnChapterStart() {
    ++numSessions;
}

void LevelManager::OnLevelStart() {
    UpdateCurrentProgress();
    RootManager::questManager->ActionPerformed(QuestType::PlayWave);
}

void LevelManager::OnLevelSuccess() {
    currentLevel = std::min(currentLevel + 1, currentMaxWaveCount());
    UpdateCurrentProgress();
}

void LevelManager::UpdateCurrentProgress() {
    // A decided run is no longer the chapter in play: a won one has saved the next chapter's progress in its place.
    if (!isBossLevel() && !Gameplay().runResult) Saves().UpdateChapterProgress(Gameplay().CalculateCurrentProgress());
}

void LevelManager::OnDeath() {
    if (isBossLevel()) return;
    ChapterProgress& progress = Saves().chapterProgress;
    // The copy must be taken before either branch below overwrites the saved progress, because
    // OnRevive restores from it.
    failBackupProgress = progress.Clone();
    if (GameplayManager::isInfiniteWaveActive()) return SaveNewProgress();

    progress.collectedGold = progress.collectedPremium = progress.collectedWeaponEssence = progress.armor = 0;
    progress.hp = ChapterProgress::fullHp;
    progress.items = NewSharedList<ShopItemPtr>();
    Saves().SaveChapterProgress();
}

void LevelManager::OnRevive() {
    if (failBackupProgress && !isBossLevel()) Saves().UpdateChapterProgress(*failBackupProgress);
    failBackupProgress.reset();
}

void LevelManager::OnChapterSuccess() {
    // This order matters: finishing the chapter may unlock the next one, which GetNextChapter can
    // then find, and the save needs the chapter that was entered.
    ChapterFinished(currentChapter);
    EnterChapter(GetNextChapter());
    SaveNewProgress();
    isFirstGame = false;
    RootManager::uiManager->UpdateFooterBadges();
}

void LevelManager::ChapterFinished(int chapter) {
    if (chapter > GetMaxPlayableChapter()) return;
    ChapterStatus& status = Statuses()[chapter - 1];
    // Completion is judged by the difficulty just beaten, so it must come before the raise. A win
    // at 3 moves the chapter to 4 and leaves it open; a win at 4 completes it.
    status.isCompleted |= status.difficulty == maxDifficulty;
    status.difficulty = std::min(maxDifficulty, status.difficulty + 1);
    // Winning the newest chapter at any difficulty unlocks another. Growing the vector can
    // invalidate `status`, so it must not be used after this.
    if (chapter == GetMaxPlayableChapter()) Statuses().emplace_back();
    Saves().SavePlayerData();
}

void LevelManager::OnChapterFail() {
    isFirstGame = false;
    RootManager::uiManager->UpdateFooterBadges();
}

void LevelManager::OnBossSuccess() {
    BossLevelRecord::SetBossHpPercentage(bossLevel, 1);
    RootManager::uiManager->UpdateFooterBadges();
    RootManager::eventManager->EventPerformed(TolmoEventType::BossKilled);
}

void LevelManager::OnBossFail(float bossHpPercentage) {
    BossLevelRecord::SetBossHpPercentage(bossLevel, bossHpPercentage);
    RootManager::uiManager->UpdateFooterBadges();
}
