#pragma once

class Node;

/// A canvas of its own, above all others.
void BuildSaveFailureBanner(Node& root);

/// A `ShortAdController`, hidden, for a canvas of the in-run interface.
void BuildShortAdBanner(Node& root);
