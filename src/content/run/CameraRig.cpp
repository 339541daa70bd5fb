#include "content/run/CameraRig.h"

#include "content/run/GameplayTemplates.h"
#include "engine/math/Enum.h"
#include "game/run/CameraManager.h"

namespace {

struct Shot {
    CameraState state;
    Vec3 offset;
    /// What is in the middle of the picture, from the feet of whoever is followed.
    Vec3 focus;
    float blendSeconds;
    /// For a shot whose sides matter, the shape, width over height, that it is framed for: a taller screen shows as
    /// much across. The run's camera moves back instead; a close-up may grow.
    float framedAspect = 0;
};

constexpr Shot shots[] = {
    // The base and the squares on sale beside it.
    {CameraState::MainMenu, {14, 42, -57}, {0, 0, 6}, 0.8f, 0.5f},
    {CameraState::Default, runShot::offset, runShot::focus, 1},
    {CameraState::Win, {0, 21, -21}, {0, 2, 0}, 1.2f},
    {CameraState::Lose, {0, 27, -20}, {0, 0, 0}, 1.6f},
    {CameraState::Boss, {0, 19, -28}, {0, 2, 0}, 1},
};

}  // namespace

void BuildCameraManager(Node& root) {
    root.Add<CameraManager>().mainCam = root.AddChild("MainCamera").Add<Camera>();
    for (const Shot& shot : shots) {
        Node& node = root.AddChild(EnumName(shot.state), shot.offset);
        node.LookAt(shot.focus);
        auto& camera = node.Add<VirtualCamera>();
        camera.followOffset = shot.offset;
        camera.lookAtOffset = shot.focus;
        camera.blendSeconds = shot.blendSeconds;
        camera.framedAspect = shot.framedAspect;
    }
}
