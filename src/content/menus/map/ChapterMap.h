#pragma once

class Node;

/// The template is `GUIManager::worldSelectionUiPrefab`.
void BuildChapterMap(Node& root);
