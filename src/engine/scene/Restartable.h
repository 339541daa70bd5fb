#pragma once

/// Implemented by behaviours that leave traces, such as emitters and trails, so that a reused node can be made to
/// look new without knowing their classes.
class Restartable {
public:
    /// Drops everything emitted so far and begins again from the node's present place.
    virtual void ClearAndRestart() = 0;

protected:
    ~Restartable() = default;
};
