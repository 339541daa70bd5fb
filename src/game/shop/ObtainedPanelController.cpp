/*
 * Reveals a panel of rewards in steps and closes it at a press of the button. OnCreate hides the
 * header, the tiles and the button, and Appear, started on the first frame, brings them back in
 * that order.
 */
#include "game/shop/ObtainedPanelController.h"

#include "engine/ui/UiTweens.h"

namespace {

constexpr Vec2 headerSize{500, 70};
constexpr float fadeSeconds = 0.25f;
constexpr float headerSeconds = 0.3f;
constexpr float tileSeconds = 0.25f;
constexpr float tileInterval = 0.1f;
constexpr float tileEntryScale = 1.2f;
constexpr float buttonSeconds = 0.2f;
constexpr float buttonEntryScale = 0.5f;

}  // namespace

void ObtainedPanelController::OnCreate() {
    header->node().SetActive(false);
    doneButton->node().SetActive(false);
    itemContainer->SetActive(false);
    doneButton->onClick.Subscribe(*this, &ObtainedPanelController::Close);
}

Routine ObtainedPanelController::Appear() {
    tween::Fade(bg, bg->Alpha(), fadeSeconds).From(0);
    header->node().SetActive(true);
    tween::Resize(header->rect(), headerSize, headerSeconds).From(Vec2(0, headerSize.y)).Eased(Ease::OutBack);
    // A copy of the list, because the routine is suspended between tiles and must not walk the
    // live children across those waits.
    const std::vector<Ref<Node>> tiles(itemContainer->Children().begin(), itemContainer->Children().end());
    for (const Ref<Node>& tile : tiles) tile->SetActive(false);
    co_await RealSeconds(fadeSeconds);

    itemContainer->SetActive(true);
    // Three tiles start 0, 0.1 and 0.2 seconds after the fade, and the button follows at 0.4, once
    // the extra interval has passed.
    for (const Ref<Node>& tile : tiles) {
        tile->SetActive(true);
        const Vec3 scale = tile->LocalScale();
        tween::Scale(tile, scale, tileSeconds).From(scale * tileEntryScale).Eased(Ease::OutBack);
        co_await RealSeconds(tileInterval);
    }
    co_await RealSeconds(tileInterval);
    doneButton->node().SetActive(true);
    tween::Scale(doneButton->node(), 1, buttonSeconds).From(buttonEntryScale).Eased(Ease::OutBack);
}

void ObtainedPanelController::Close() {
    // The callback is taken out before it is called, so a second Close, even from within it,
    // cannot run it twice.
    if (const auto closed = std::exchange(onClosed, {})) closed();
    Destroy(node());
}
