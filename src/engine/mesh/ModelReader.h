#pragma once

#include "engine/mesh/Model.h"

/// Builds the model that an entry describes; `others` holds those it names as its base or as parts. Throws
/// `AssetError`.
Model ReadModel(const std::string& name, const AssetValue& entry, const AssetFolder& others);
