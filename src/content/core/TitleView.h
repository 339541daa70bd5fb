#pragma once

class CanvasGroup;
class Image;
class Node;

/// The game's key picture: the soldier on his island with the dead at his heels, under the logo. Returns its canvas.
Node& AddTitleView(Node& scene);

/// Makes the image the key picture without its island, as the web page shows it while the game downloads (`page.css`):
/// the image itself is the open sea, and the sky with its clouds and the logo lies on it in the group returned.
CanvasGroup& PaintTitleBackdrop(Image& image);
