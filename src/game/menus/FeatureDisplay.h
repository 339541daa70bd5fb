#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/menus/FeatureManager.h"

/// One announcement of something new: it reveals the icon and the texts, waits for a tap, and flies the icon to where
/// the thing lives. `FeatureManager` makes and removes it. It runs in real time, since it may cover the very screen
/// that has paused the game.
class FeatureDisplay : public Behaviour {
public:
    Ref<Image> icon, bg;
    Ref<ParticleEffect> titleVfx, revealVfx, smokeVfx;
    /// The turning light behind the icon, at a thirtieth of its size.
    Ref<Node> rotatingVfx;
    Ref<Label> title, unlocked, desc, iconText, tapToContinue;
    Ref<Button> cover;

    Event<> OnArrived;

    void RunAnimation(FeatureManager::UnlockAnimation newAnimation);

private:
    Routine Play();
    void Reveal() const;
    void TapToContinue();

    FeatureManager::UnlockAnimation animation;
};
