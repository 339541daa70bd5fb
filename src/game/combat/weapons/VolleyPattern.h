#pragma once

/// Where the bullets of one volley leave the gun. Those of the front barrels come first and fly side by side; the side
/// bullets follow, and fan out in pairs.
struct VolleyPattern {
    static constexpr float fanStepDegrees = 15;

    int front = 1;
    int side = 0;

    int Total() const { return front + side; }

    /// How many barrel distances to the right of the muzzle that bullet starts.
    int BarrelOf(int index) const {
        const int centered = Total() % 2;
        if (index >= front || index < centered) return 0;
        const int steps = (index - centered) / 2 + 1;
        return index % 2 == 1 ? steps : -steps;
    }

    /// Degrees to the right of the aim.
    float TurnOf(int index) const {
        if (index < front) return 0;
        const int steps = (index - front) / 2 + 1;
        return fanStepDegrees * static_cast<float>(index % 2 == 0 ? steps : -steps);
    }
};
