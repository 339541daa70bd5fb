#pragma once

class Node;

// The publisher's own screens. Each is a canvas in front of all of the game's.

/// Says what is stored and that it stays on the device. It removes itself.
void BuildPrivacyScreen(Node& root);

/// A small button that opens the debugger with the game's pages. Empty unless the publisher's debugger is enabled.
void BuildDebugger(Node& root);
