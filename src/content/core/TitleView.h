#pragma once

class Canvas;
class Image;
class Node;

/// The game's key picture: the soldier on his island with the dead at his heels, under the logo. Returns its canvas.
Node& AddTitleView(Node& scene);

/// Makes the image, which fills the screen, the key picture without its island, as the web page shows it while the
/// game downloads (`page.css`): the image itself becomes the open sea below the horizon, and the sky with its clouds
/// and the logo is the layer returned, above it at that order. A curtain's sky is a curtain too.
Canvas& PaintTitleBackdrop(Image& image, int order);
