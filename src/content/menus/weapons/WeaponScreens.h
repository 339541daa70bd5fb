#pragma once

#include "content/kit/Kit.h"
#include "game/menus/weapons/WeaponDisplay.h"

class WeaponCard;
class WeaponPopup;

void BuildWeaponsTab(Node& root);
void BuildWeaponSpecs(Node& root);
void BuildWeaponRankUp(Node& root);
void BuildWeaponSalvage(Node& root);

// Their common parts.

/// Without a `title` of the caller's, the name stands on the card.
WeaponCard& AddWeaponCard(kit::Parent parent, const Place& place, Ref<Label> title = nullptr);
/// A popup that animates, and closes by its cross and its backdrop.
kit::PopupParts AddWeaponPopup(WeaponPopup& screen, std::string_view title, const kit::PopupOptions& options);

struct CardPair {
    WeaponCard& before;
    WeaponCard& after;
    Image& arrow;
};
/// Two cards along the top of a popup, either side of its middle.
CardPair AddCardPair(kit::Parent popup);
inline constexpr float cardPairOffset = 140;
