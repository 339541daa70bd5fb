#pragma once

class ItemCatalogue;
class ItemLooks;

/// From assets/tables. Throws `AssetError` for a bad row.
void FillCatalogue(ItemCatalogue& catalogue);
void FillItemLooks(ItemLooks& looks);
