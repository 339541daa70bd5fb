#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

/// A balance or counter after a change: it stops at 0 and at the largest integer.
constexpr int AddToAmount(int amount, double change) {
    return std::max(0, ToInt(amount + change));
}

/// What a product of multipliers is worth: truncated, and nothing when it is not finite.
inline int CreditOf(float product) {
    return std::isfinite(product) ? ToInt(product) : 0;
}
