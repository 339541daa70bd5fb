#pragma once

#include "content/kit/Basics.h"

class InventorySlot;
class ItemCard;
class ItemContainer;

// The builders make a root into a tile of 100 by 100, for a grid that may give it another size.

void BuildInventorySlot(Node& root);
/// The template is `GUIManager::itemContainerPrefab`.
void BuildItemContainer(Node& root);

InventorySlot& AddInventorySlot(kit::Parent parent, std::string name, const Place& place);
ItemContainer& AddItemContainer(kit::Parent parent, const Place& place);
/// It looks best at about 190 by 210.
ItemCard& AddItemCard(kit::Parent parent, const Place& place);
/// Builds on the card's own node. A card that has a title already gets no name plate.
void AddCardParts(ItemCard& card);
