#pragma once

#include "../ui/InterfaceTest.h"

/// The real game, in its shop.
class ShopTest : public InterfaceTest {
protected:
    using enum CurrencyType;

    /// With the inventory unlocked, which the first piece of armour would otherwise announce at the next launch.
    void SetUp() override { Put("FeatureProgress", std::string(R"({"navigationTabs":[{},{},{},{"unlocked":true}]})")); }

    void LaunchIntoShop() {
        LaunchIntoMenu();
        TapAndWait("ShopTabButton");
    }

    /// Until whatever it opens or closes has come to rest.
    void TapAndWait(std::string_view name) {
        TapNode(name);
        RunSeconds(0.7);
    }

    /// Taps an offer and dismisses what it has given.
    void Take(std::string_view offer) {
        TapAndWait(offer);
        Tap("Done");
    }

    /// Ten taps on the same spot, whatever comes to lie there.
    void Hammer(std::string_view name) {
        const Vec2 point = TapPointOfNode(name);
        for (int i = 0; i < 10; ++i) fingers.Tap(point);
    }

    static const std::vector<ShopItemPtr>& Items() { return PlayerPreferences::Instance().playerData.items; }
};
