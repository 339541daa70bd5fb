#pragma once

class Node;

/// The game's key picture: the soldier on his island with the dead at his heels, under the logo. Returns its canvas.
Node& AddTitleView(Node& scene);
