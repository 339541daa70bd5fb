#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/progress/GameQuest.h"

/// A row of the missions panel: one mission, or the count of claims toward the overall reward. A row that can be
/// claimed moves to the top of its list, and a claimed one to the bottom.
class MissionContainerController : public Behaviour {
public:
    Ref<Image> bg;
    Ref<Label> desc, progressTmp, reward;
    Ref<Slider> progressBar;
    Ref<Button> claimButton;

    /// The saved record must outlive the row.
    void SetMission(const GameQuest& quest);
    void UpdateMission();
    void UpdateOverallMission();

private:
    enum class MissionContainerState { InProgress, Claimable, Claimed };

    void ShowProgress(int progress, int amount) const;
    void ShowReward(CurrencyType type, int amount) const;
    void SetState(MissionContainerState state) const;

    const GameQuest* mission = nullptr;
};
