/*
 * Declares the functions that build the result screens on a given root.
 */
#pragma once

class Node;

void BuildReviveScreen(Node& root);
void BuildLevelCompleteScreen(Node& root);
