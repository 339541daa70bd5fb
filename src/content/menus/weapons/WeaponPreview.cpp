/*
 * Makes a template for a `PreviewWindow` whose stage is a node with a `FiringRange`.
 */
#include "content/menus/weapons/WeaponPreview.h"

#include "content/menus/PreviewWindow.h"
#include "content/menus/weapons/FiringRange.h"
#include "game/ui/catalogue/ItemPresentable.h"

namespace {

constexpr PreviewWindow::Shot shot{.target{0, 1.3f, 0}, .offset{0, 21, -34}, .fieldOfView = 10.5f};

}  // namespace

Template WeaponPreview(const WeaponPresentable& weapon) {
    // Copies the two fields instead of holding on to `weapon`, because the stage is set long after
    // this call.
    const auto setStage = [type = weapon.weaponType, isDual = weapon.isDualWeapon](Node& stage) {
        stage.Add<FiringRange>(type, isDual);
    };
    return Template("WeaponPreview", [setStage](Node& root) { PreviewWindow::AddTo(root, shot, setStage); });
}
