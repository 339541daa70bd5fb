/*
 * Declares the builder that turns a node into the turret popup.
 */
#pragma once

class Node;

/// "TurretInteractPopUp".
void BuildTurretPopup(Node& root);
