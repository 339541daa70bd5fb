#pragma once

class HeaderController;
class Node;

/// Hangs the header on the top edge of a canvas, in its menu look.
HeaderController& AddHeader(Node& canvas);
