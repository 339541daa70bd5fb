#pragma once

#include <nlohmann/json_fwd.hpp>

/// Keeps an object's keys in the order they were written. Sources include <nlohmann/json.hpp> to use it.
using Json = nlohmann::ordered_json;
