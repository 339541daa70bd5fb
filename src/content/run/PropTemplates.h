#pragma once

class AssetValue;
class Node;
struct PrefabData;

/// "LootCrate", "ExplosiveBarrel", "ResourcePile", "HealthPickUp", "ChestDrop", "ResourceCrate" and "SupplyDrop".
void AddPropTemplates(PrefabData& data);

/// Places any of the first five in a level that is being built, from an object of name and places on the ground:
/// `{"ExplosiveBarrel": [[-6, 14], [9, 20]], "ResourcePile": [[12, 3]]}`.
void AddProps(Node& level, const AssetValue& props);
/// How many of those places hold crates and barrels, which count among a run's enemies until they are broken. Throws
/// `AssetError` where `AddProps` would; a name that is no prop counts nothing.
int CountBreakables(const AssetValue& props);
