#pragma once

class GUIManager;
class Node;

/// Adds the hidden loading cover to the overlay.
void AddLoadingCover(GUIManager& ui);
/// Adds the hidden cover that takes over from the loading scene to the overlay.
void AddStartUpCover(GUIManager& ui, Node& overlay);
void BuildIslandTransition(Node& root);
