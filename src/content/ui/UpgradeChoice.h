#pragma once

class Node;

/// Adds the upgrade choice, with the rows of assets/tables/upgrades.json, to the main canvas.
void AddUpgradeChoice(Node& canvas);
