#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

class WorldSelectionController;

/// One chapter on the map: locked, the newest, or an earlier one to play again in its next hard mode. The map makes it.
class LevelCardController : public Behaviour {
public:
    Ref<WorldSelectionController> selectionUi;
    /// Gets the chapter's picture.
    Ref<Node> levelImage;
    Ref<Image> chest;
    Ref<Button> startButton, playAgainButton;
    Ref<Label> chapter, waves, zoneName, hardModeText;
    Ref<Node> lockedIcon, completedIcon;
    Sprite rareChestSprite, epicChestSprite, legendChestSprite;
    /// From 1.
    int chapterIndex = 0;

    /// `i` counts from 0.
    void SetUpCard(int i);
    /// The chest that clearing the chapter at that difficulty gives.
    void SetTreasureChest(int chapterNo, int difficulty) const;

    void StartButtonOnClick() const;
    /// Asks first when that would lose a chapter's progress.
    void PlayAgainButtonOnClick() const;

private:
    void ShowAsCleared() const;
};
