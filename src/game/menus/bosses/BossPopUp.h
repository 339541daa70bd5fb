#pragma once

#include <string>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// The introduction of a boss level: it holds the run, turns the camera to the boss, names it, and destroys itself.
class BossPopUp : public Behaviour {
public:
    Ref<Label> bossName, bossTitle;
    Ref<Image> bg, stripe1, stripe2;
    /// All of it: it fades as the camera returns to the soldier.
    Ref<CanvasGroup> fade;
    float baseStepDuration = 0.6f;
    /// Its maker sets these before the first frame.
    std::string bName, bTitle;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Play()); }

    Routine Play();
    void SlideIn(Image& stripe, float from) const;
};
