#pragma once

class Node;

/// The template of `OptionsController`.
void BuildOptions(Node& root);
