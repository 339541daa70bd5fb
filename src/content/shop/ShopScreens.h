#pragma once

class GUIManager;
class Node;

void BuildShopTab(Node& root);
void BuildChestPanel(Node& root);

/// The chest panel, the obtained panel and the popups that offer a resource.
void SetShopTemplates(GUIManager& ui);
