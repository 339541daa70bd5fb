#include "game/run/CameraManager.h"

#include "game/core/RootManager.h"

void CameraManager::OnCreate() {
    RootManager::cameraManager = this;
}
