#pragma once

#include "game/base/Turret.h"

/// Lobs rockets from each rack, which the `GameplayManager` then steers. It picks among the nearest enemies at random,
/// and marks none.
class LauncherTypeTurret : public Turret {
public:
    static constexpr int launcherCount = 8;

    using Turret::Turret;

    /// Its own target while the last search is too recent. May be empty.
    Ref<Enemy> GetRandomTargetFromFronts();

private:
    void Updated() override;
    void FindTarget() override;

    void FireFrom(const Node& tube);
};
