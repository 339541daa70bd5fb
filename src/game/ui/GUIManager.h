#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/economy/CurrencyType.h"
#include "game/ui/catalogue/ItemCatalogue.h"
#include "game/ui/catalogue/ItemLooks.h"

/// The root of the interface, through which every screen and popup is reached. One of the managers.
///
/// TODO: the interface states, screens and popups.
class GUIManager : public Behaviour, public ItemCatalogue, public ItemLooks {
public:
    /// TODO: the other options, and loading and saving them.
    struct Options {
        bool musicOn = true;
        bool sfxOn = true;
        bool hapticsOn = false;
    };

    Options options;

    bool IsSoundMuted() const { return !options.sfxOn; }
    bool IsMusicMuted() const { return !options.musicOn; }
    bool IsHapticMuted() const { return !options.hapticsOn; }

    // How the core services reach the menus. Each does nothing while its screen does not exist.
    // TODO: pass these on to the header, the footer, the battle tab and the shop tab.
    void UpdateHeader() {}
    void XpGained(int) {}
    Ref<Node> HeaderLevelLabel() const { return {}; }
    void UpdateFooterBadges() {}
    void UpdatePiggyBankStatus() {}
    void UpdateChestLegendaryIndexTexts() {}

    /// TODO: open the panel that shows these rewards, with items and a callback for its closing.
    void ShowObtainedPanel(const std::vector<CurrencyAmount>&) {}

private:
    void OnCreate() override;
};
