#pragma once

class Node;

/// The template of `FeatureDisplay`.
void BuildAnnouncement(Node& root);
