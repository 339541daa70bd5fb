#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Label.h"

/// One day of the login rewards, a part of `DailyLoginRewardController`'s tree. Its template shows the reward.
class RewardSlot : public Behaviour {
public:
    Ref<Node> claimed;
    Ref<Label> dayText, infoText;

    void SetDay(int day) const { dayText->SetText("DAY " + std::to_string(day)); }
    void SetToday() const { dayText->SetText("TODAY"); }
    void SetTomorrow() const { dayText->SetText("TOMORROW"); }

    void SetClaimed() const {
        claimed->SetActive(true);
        infoText->node().SetActive(false);
        dayText->SetText("CLAIMED");
    }
};
