#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/shop/missions/MissionContainerController.h"
#include "game/ui/widgets/CurrencyContainer.h"

/// Lists the daily and the weekly missions and pays their rewards. `GUIManager` makes it; it removes itself.
class MissionsPanelController : public Behaviour {
public:
    /// One of the two lists, with its tab.
    struct Tab {
        /// The two are siblings, and each has its image on its node.
        Ref<Button> button;
        Ref<Node> badge, page, missionContainer;
        Ref<Label> timeLeft;
    };

    /// `daily` is shown first.
    Tab daily, weekly;
    /// A reward whose currency has none cannot be claimed.
    std::vector<Ref<CurrencyContainer>> currencyContainers;
    Template missionContainerPrefab;
    Ref<Image> bg;
    Ref<Node> overall, content;
    Ref<Button> closeButton, backgroundButton;
    Ref<MissionContainerController> overallMissionContainer;

    static constexpr Color idleTabColor{0.7f, 0.7f, 0.7f};
    static constexpr float idleTabScale = 0.8f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { Start(Open()); }

    Routine Open();
    Routine Close();
    void AllowClosing(bool isAllowed) const;
    void SelectTab(const Tab& chosen, const Tab& other);

    void FillMissions(const Tab& tab, std::vector<GameQuest>& missions);
    void UpdateMissions() const;
    void UpdateTimeLeft() const;

    void ClaimButtonOnClick(const MissionContainerController& row, GameQuest& mission) const;
    void OverallClaimButtonOnClick() const;
    /// False when there is no counter for that currency.
    bool Pay(const MissionContainerController& row, CurrencyType type, int amount) const;
    void ShowClaim() const;

    /// Of both lists, in the saved order.
    std::vector<Ref<MissionContainerController>> rows;
};
