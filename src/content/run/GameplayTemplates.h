#pragma once

class Node;

/// The run's manager, with the path grid and every template that is made by name.
void BuildGameplayManager(Node& root);
/// The main camera and one virtual camera for each state.
void BuildCameraManager(Node& root);
