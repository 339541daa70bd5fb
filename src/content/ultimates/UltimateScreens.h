#pragma once

#include "content/kit/Kit.h"

class UltimateButtonInGameController;
struct UltimateSheet;

void BuildUltimateShop(Node& root);
void BuildUltimateInfoPopUp(Node& root);
void BuildUltimateHelp(Node& root);
/// In the lower right corner, and hidden.
UltimateButtonInGameController& AddUltimateButton(Node& area);

// The parts of a sheet that the screen and the popup share.

/// A bar with the level on a badge at its left end. Returns the level's label.
Label& AddUltimateLevelBar(kit::Parent parent, const Place& place, Ref<Slider>& bar);
/// The grade on the left, and a star with the rank on the right.
void AddUltimateRank(UltimateSheet& sheet, kit::Parent parent, const Place& place);
/// It is 530 by 72, on a row for cream.
Node& AddUltimateStats(UltimateSheet& sheet, kit::Parent parent, Vec2 offsetFromTop);
