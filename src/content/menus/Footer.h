#pragma once

class FooterController;
class Node;

/// Hangs the footer on the bottom edge of a canvas, with the templates of its five tabs.
FooterController& AddFooter(Node& canvas);
