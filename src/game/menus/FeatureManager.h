#pragma once

#include <deque>
#include <string>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Behaviour.h"

class FeatureDisplay;
struct WeaponPresentable;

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
        /// Drawn over the icon.
        std::string iconText;
        /// In place of the display's own line below the title.
        std::string subText;
    };

    static UnlockAnimation AnnouncementOf(const WeaponPresentable& weapon);
    /// Plays after those that wait already.
    void AddFeatureUnlockAnimation(UnlockAnimation animation);
    /// Opens the tabs and hands over the weapons that the player has earned, and announces each.
    void CheckFeatures();
    bool AnimationInProgress() const;

private:
    void OnCreate() override;

    void UnlockTabs();
    void GrantChapterWeapons();
    void RunUnlockAnimations();

    /// Without the one on screen.
    std::deque<UnlockAnimation> unlockAnimationQue;
    Ref<FeatureDisplay> featureDisplay;
};
