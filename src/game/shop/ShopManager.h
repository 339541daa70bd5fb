#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

/// Holds the colours by quality of the loot in a run: flat for texts and icons, and far above 1 for glowing rims, and
/// the bundles that the remote configuration has switched on. One of the managers.
class ShopManager : public Behaviour {
public:
    Color emptySlotColor{0.275f, 0.275f, 0.275f};
    Color uniqueColor{1, 0.1f, 0.1f};
    Color legendaryColor{1, 0.625f, 0};
    Color epicColor{0.835f, 0, 0.835f};
    Color rareColor{0, 0.8f, 0.8f};
    Color commonColor{0.65f, 0.65f, 0.65f};
    Color commonRimColor{2, 2, 2};
    Color rareRimColor{0, 5, 12};
    Color epicRimColor{3, 0, 12};
    Color legendaryRimColor{12, 3, 0};
    Color uniqueRimColor{15, 0, 0};

    /// As the configuration stood when the manager was made.
    std::vector<std::string> enabledBundleIds;

private:
    void OnCreate() override;
};
