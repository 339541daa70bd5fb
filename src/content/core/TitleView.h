#pragma once

class Node;

/// The game's key picture: the soldier on his island with the dead at his heels, under the logo. Returns its canvas.
Node& AddTitleView(Node& scene);

/// Paints the key picture without its island over the node, which fills the screen, as the web page shows it while
/// the game downloads (`page.css`): the open sea below the horizon, and above it the sky with its clouds and the logo.
/// The sea and the sky are curtains.
void PaintTitleBackdrop(Node& node);
