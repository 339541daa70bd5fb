#pragma once

class Node;

void BuildInventoryTab(Node& root);
/// The details of a piece of armour.
void BuildItemSpecs(Node& root);
