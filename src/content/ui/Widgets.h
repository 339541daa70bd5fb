#pragma once

#include "content/kit/Kit.h"
#include "engine/scene/Template.h"
#include "game/core/economy/CurrencyType.h"

class CurrencyContainer;
class CurrencySpenderButton;

// Pieces that several screens share and that, unlike the kit's, carry the game's behaviours.

/// Makes the node fill the screen less its notches. What hangs in it keeps 36 units clear at the top by itself.
void KeepInSafeArea(Node& node);
UiRect& AddSafeRect(Node& parent, std::string name);

/// Lets the node swell and shrink gently, as decoration.
void AddBreathing(Node& node);

/// A pill with the balance of that currency.
CurrencyContainer& AddCurrencyCounter(kit::Parent parent, CurrencyType type, const kit::PillOptions& options);

/// Takes the colour from the button's plate for as long as it is not interactable.
Button& GrayOutWhileUnusable(const kit::ButtonParts& parts);

/// A button whose owner sets a price and a line below it. It wants a height of about 90.
CurrencySpenderButton& AddSpenderButton(kit::Parent parent, kit::ButtonOptions options);

/// A finger that taps at `fingertip`, counted from the parent's middle, and a few words. It lets taps through.
Node& AddTapHint(Node& parent, std::string_view text, const Place& textPlace, Vec2 fingertip);

/// A row of counters for gold, diamonds and essence.
std::vector<Ref<CurrencyContainer>> AddPurse(kit::Parent parent, const Place& place);

/// What `GUIManager::CurrencyEffect` sends across the screen.
Template FlyingIcon(std::string sprite);
Template NamedFlyingIcon(std::string name, std::string sprite, float scale = 1);
