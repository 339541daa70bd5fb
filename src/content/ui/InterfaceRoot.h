#pragma once

class Node;

/// The template of `GUIManager`.
void BuildGUIManager(Node& root);
