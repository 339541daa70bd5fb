#pragma once

#include "engine/scene/Behaviour.h"

/// The footer's tabs, from left to right.
enum class MenuTab { Shop, Weapons, Battle, Inventory, Talents };

/// The base of the five full-screen views under the footer, on the root of a tab's template. The footer makes each view
/// once and hides it at once: `OnEnable` and `OnDisable` follow the selection, and `OnFirstFrame` waits for the first
/// visit.
class TabView : public Behaviour {
public:
    // What the tab's button shows. They are asked often, also of a view that has never been visited.
    virtual bool HasRedBadge() const { return false; }
    virtual bool HasUpgradeArrow() const { return false; }
};
