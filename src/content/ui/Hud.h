#pragma once

class GUIManager;
class Node;
struct PrefabData;

// What lies over a run. Each `Add` makes one last child of the interface's root and wires it.

void AddJoystick(GUIManager& ui);
/// With the hint that points at it in the first game.
void AddStartWaveButton(GUIManager& ui);
/// The image of the screen's flashes: a band along its edges, which leaves the soldier in the middle clear.
void AddPulse(GUIManager& ui);

void AddTopPanelTemplate(PrefabData& data);
