#pragma once

class GUIManager;
class Node;

/// Adds the hidden loading cover to the overlay.
void AddLoadingCover(GUIManager& ui);
void BuildIslandTransition(Node& root);
