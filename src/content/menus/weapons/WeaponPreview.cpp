#include "content/menus/weapons/WeaponPreview.h"

#include "content/menus/weapons/FiringRange.h"
#include "engine/ui/graphics/CameraView.h"
#include "game/ui/catalogue/ItemPresentable.h"

namespace {

/// Open ground on every island. Only the window's camera sees what stands there.
constexpr Vec3 rangePosition{0, 0, 4};
constexpr Vec3 cameraOffset{0, 21, -34};
constexpr Vec3 cameraTarget{0, 1.3f, 0};
constexpr float fieldOfView = 10.5f;

/// Keeps a range in the world for as long as the window is shown.
class RangeWindow : public Behaviour {
public:
    RangeWindow(WeaponType weaponType, bool isDual) : weaponType(weaponType), isDual(isDual) {}

private:
    void OnEnable() override {
        range = CreateNode("FiringRange", rangePosition);
        range->SetLayer(Layer::Preview);
        range->Add<FiringRange>(weaponType, isDual);

        Node& eye = range->AddChild("Camera", cameraTarget + cameraOffset);
        eye.LookAt(rangePosition + cameraTarget);
        auto& camera = eye.Add<Camera>();
        camera.isMain = false;
        camera.layers = Layer::Preview;
        camera.fieldOfView = fieldOfView;
        node().Get<CameraView>().camera = camera;
    }
    void OnDisable() override { Destroy(range); }

    WeaponType weaponType;
    bool isDual;
    Ref<Node> range;
};

}  // namespace

Template WeaponPreview(const WeaponPresentable& weapon) {
    return Template("WeaponPreview", [type = weapon.weaponType, isDual = weapon.isDualWeapon](Node& root) {
        UiRect::Of(root).SetPlace(at::Fill());
        root.Add<CameraView>();
        root.Add<RangeWindow>(type, isDual);
    });
}
