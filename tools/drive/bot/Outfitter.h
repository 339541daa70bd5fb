#pragma once

#include "drive/Fingers.h"
#include "game/menus/TabView.h"

class WeaponContainer;
class WeaponsTab;

/// The bot's round through the menu's tabs between runs: it wears its best armor, buys talents, and puts the rest into
/// the weapon that its gold makes strongest, judged by the attack that the weapons' rows show. Made for one round.
class Outfitter {
public:
    Outfitter(HeadlessGame& game, Fingers& fingers) : game(game), fingers(fingers) {}

    /// Ends on the battle tab.
    void MakeRound();

private:
    void WearArmor();
    void BuyTalents();
    void ImproveWeapon();
    void RankUp(const WeaponContainer& row);
    /// Turns the mouse's wheel over the list until the row's buttons are in sight. False when they never come.
    bool ScrollTo(const WeaponsTab& tab, const WeaponContainer& row);

    /// Null while the tab is locked.
    template <class View>
    View* Visit(MenuTab tab);
    /// Waits for what the tap opens. False when the button cannot be pressed.
    bool Press(const Node& button);
    bool Press(std::string_view buttonName);
    bool TapAndWait(std::optional<Vec2> point);

    HeadlessGame& game;
    Fingers& fingers;
};
