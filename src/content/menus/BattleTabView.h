#pragma once

class Node;

/// The template of `BattleTab`.
void BuildBattleTab(Node& root);
