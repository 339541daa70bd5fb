#pragma once

class Node;
struct PrefabData;

/// What the ultimate abilities put into the world.
void AddUltimateTemplates(PrefabData& data);
/// With the rows of assets/tables/ultimates.json.
void BuildContentManager(Node& root);
