#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/widgets/CurrencyContainer.h"

/// The bar at the top of the screen. In the menus it shows the player's title, level and balances; in a run it is clear
/// and shows the run's balances and the pause button. A part of `GUIManager`'s tree.
class HeaderController : public Behaviour {
public:
    static constexpr float menuHeight = 195;
    static constexpr float inGameHeight = 155;

    Ref<CanvasGroup> background;
    Ref<Node> mainMenuView, inGameView;
    Ref<Label> level, playerTitle, exp;
    Ref<Button> settingsButton, pauseButton;
    std::vector<Ref<CurrencyContainer>> currencies;
    std::vector<Ref<CurrencyContainer>> inGameCurrencies;
    Ref<Slider> expBar;

    void UpdateHeader() const;
    void InGame() const;
    void MainMenu() const;
    /// Counts the bar up to the saved experience plus `count`.
    void XpGained(int count) const;
    std::string GetTalentBarText() const;

    void SettingsButtonOnClick() const;
    void PauseButtonOnClick() const;
    void RedirectToShop() const;
    void RedirectToShopDailyDeals() const;
    void RedirectToShopGolds() const;
    void EnergyDisplayOnClick() const;

private:
    void OnFirstFrame() override { UpdateHeader(); }

    void SwitchView(bool isMenu) const;
};
