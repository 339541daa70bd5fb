#pragma once

class GUIManager;
class Node;

// The templates with which the game speaks to the player.

void BuildScreenText(Node& root);
void BuildBubble(Node& root);
void BuildWarning(Node& root);
void BuildConfirmationPopup(Node& root);
void BuildOfferPopup(Node& root);

/// On the overlay.
void AddNotificationBar(GUIManager& ui);
