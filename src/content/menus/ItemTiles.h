#pragma once

class Node;

/// An `InventorySlot`, for a grid that gives it its size.
void BuildInventorySlot(Node& root);
