#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetValue.h"
#include "engine/mesh/Shapes.h"

/// The keys that describe this part's shape: its kind first, then the options of that kind. Empty when it has none.
std::vector<std::string_view> ShapeKeysOf(const AssetValue& part);

/// The primitive that one part of a model describes, if any.
std::optional<Shape> ReadShape(const AssetValue& part);
