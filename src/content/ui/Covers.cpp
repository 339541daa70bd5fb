#include "content/ui/Covers.h"

#include "content/core/TitleView.h"
#include "content/kit/Kit.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/ScreenStill.h"
#include "game/ui/GUIManager.h"
#include "game/ui/covers/LoadingController.h"
#include "game/ui/covers/UITransition.h"

void AddLoadingCover(GUIManager& ui) {
    CanvasGroup& cover = kit::Group(*ui.overlayCanvas, "Loading");
    cover.node().SetActive(false);
    kit::Page(cover);
    kit::Label(cover, "Loading...", TextStyle::Heading, {.at = at::Center({400, 50}, {0, 50})});
    ui.loading = cover.node().Add<LoadingController>();
    ui.loading->bg = cover;
    ui.loading->slider = kit::Bar(cover, {.at = at::Center({420, 36})}).slider;
}

namespace {

/// The cover is one layer under the overlay, so that a popup that opens while it is up stands over all of it, and it
/// fades as one picture, where parts faded each on its own would let those below show through those above.
constexpr int coverOrder = Canvas::overlayOrder - 1;

}  // namespace

void AddStartUpCover(GUIManager& ui, Node& overlay) {
    Node& cover = AddRect(overlay, "PreLoad").node();
    ui.preLoad = Canvas::Raise(cover, coverOrder);
    // The loading scene's picture, without its island, for when its last picture was not kept.
    PaintTitleBackdrop(cover);
    // Over all of it, the loading scene's last picture stays while the first world is made behind it.
    AddRect(cover, "LoadingStill").node().Add<ScreenStill>();
    cover.SetActive(false);
}

void BuildIslandTransition(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    kit::Box(root, palette::pageTop, {.radius = 80, .bottomColor = palette::pageBottom}).isCurtain = true;
    auto& banner = root.Add<UITransition>();
    banner.headerText = kit::Label(root, "", TextStyle::Title, {.at = at::MiddleStrip(80, 70, kit::margin)});
    banner.middleText = kit::Label(root, "", TextStyle::Button, {.at = at::MiddleStrip(44, -10, kit::margin)});
}
