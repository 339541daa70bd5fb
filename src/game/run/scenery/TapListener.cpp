/*
 * Casts a press on the world as a ray from the main camera and raises the zone when the ray meets
 * this node's own collider.
 */
#include "game/run/scenery/TapListener.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "game/base/ExpandController.h"
#include "game/core/RootManager.h"
#include "game/run/CameraManager.h"

namespace {

constexpr float farthestTap = 500;

}  // namespace

void TapListener::OnCreate() {
    Service<Ui>().onPressOnWorld.Subscribe(*this, &TapListener::OnPressOnWorld);
}

void TapListener::OnPressOnWorld(Vec2 pixel) {
    // All listeners hear the same press, so the hit has to be compared with this node.
    const auto hit =
        Physics::Raycast(RootManager::cameraManager->mainCam->ScreenRay(pixel), farthestTap, node().GetLayer());
    if (hit && &hit->collider->node() == &node()) expand->LevelUp();
}
