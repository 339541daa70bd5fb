#pragma once

#include <string>

#include "engine/scene/Node.h"

/// A prompt that reveals a part of the base when its time has come. It waits in the `GameplayManager`'s queue.
struct TutorialObject {
    Ref<Node> activateObject;
    /// Where the camera, the finger and the text go.
    Ref<Node> focusObject;
    /// The chapter.
    int unlockAtLevel = 0;
    int unlockAtWave = 0;
    std::string floatingTextOnUnlock;
    bool shouldCameraFocus = false;
    bool shouldShowFinger = false;
    /// In real time.
    float duration = 0;
};
