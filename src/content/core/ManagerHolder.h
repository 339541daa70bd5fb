#pragma once

class Node;

/// The node that makes and keeps every manager of `RootManager`.
void BuildManagerHolder(Node& root);
