#pragma once

class GUIManager;
class Node;
struct PrefabData;

// What lies over a run. Each `Add` makes one last child of the interface's root and wires it.

void AddJoystick(GUIManager& ui);
/// With the hint that points at it in the first game.
void AddStartWaveButton(GUIManager& ui);
void AddPulse(GUIManager& ui);

void AddTopPanelTemplate(PrefabData& data);
