#pragma once

/// A second base for a kind of `Enemy` that an explosion sets off rather than hurts.
class ExplosiveEntity {
public:
    /// An explosion has already set it off.
    bool willExplode = false;

protected:
    ~ExplosiveEntity() = default;
};
