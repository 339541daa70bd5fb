#pragma once

#include "engine/scene/Behaviour.h"

/// Switches, zooms and shakes the game's cameras. One of the managers.
///
/// TODO: the camera rig.
class CameraManager : public Behaviour {
private:
    void OnCreate() override;
};
