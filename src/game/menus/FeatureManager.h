#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Behaviour.h"

/// Unlocks the menu's tabs and announces whatever the player gains, one thing at a time. One of the managers.
class FeatureManager : public Behaviour {
public:
    struct UnlockAnimation {
        Sprite unlockedFeatureIcon;
        std::string unlockedFeatureTitle;
        std::string unlockedFeatureDesc;
        /// Where the icon flies to.
        Ref<Node> animationDestination;
        float iconScale = 1;
        std::string iconText;
        std::string subText;
    };

    /// TODO: queue and play the announcement.
    void AddFeatureUnlockAnimation(const UnlockAnimation&) {}
    /// TODO: unlock the tabs and weapons whose conditions are met.
    void CheckFeatures() {}

private:
    void OnCreate() override;
};
