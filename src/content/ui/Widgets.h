#pragma once

#include "content/kit/Kit.h"
#include "engine/scene/Template.h"
#include "game/core/economy/CurrencyType.h"

class CurrencyContainer;

// Pieces that several screens share and that, unlike the kit's, carry the game's behaviours.

/// Makes the node fill the screen less its notches. What hangs in it keeps 36 units clear at the top by itself.
void KeepInSafeArea(Node& node);
UiRect& AddSafeRect(Node& parent, std::string name);

/// Lets the node swell and shrink gently, as decoration.
void AddBreathing(Node& node);

/// A pill with the balance of that currency.
CurrencyContainer& AddCurrencyCounter(kit::Parent parent, CurrencyType type, const kit::PillOptions& options);

/// What `GUIManager::CurrencyEffect` sends across the screen.
Template FlyingIcon(std::string sprite);
