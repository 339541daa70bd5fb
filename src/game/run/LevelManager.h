#pragma once

#include "engine/scene/Behaviour.h"

/// Knows which chapter, wave and difficulty are played, and moves the player between chapters. One of the managers.
///
/// TODO: everything but reading those three from the save.
class LevelManager : public Behaviour {
public:
    static constexpr int tutorialWaveCount = 10;

    int currentChapter = 1;
    /// The wave, from 1.
    int currentLevel = 1;
    int currentDifficulty = 1;

    int GetDifficultyFromChapter(int chapterIndex) const;
    /// The current wave, counted through all chapters.
    int GetEventLevelOfCurrentLevel() const;

private:
    void OnCreate() override;
};
