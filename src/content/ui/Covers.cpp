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

/// The cover's sea, its sky and the loading scene's last picture are layers under the overlay, so that a popup that
/// opens while the cover is up stands over all of it. The sky is above the sea, so that what it holds is not taken for
/// hidden behind the sea's curtain, and the picture above both.
constexpr int seaOrder = Canvas::overlayOrder - 3;
constexpr int skyOrder = seaOrder + 1;
constexpr int stillOrder = skyOrder + 1;

/// Fades the sky and the logo on a cover with the cover's own image. They are a layer of their own, which fades as a
/// whole: faded each on its own, the logo's letters, which lie over one another and over the sky, would not go at
/// the sky's pace.
class FadesWithCover final : public Behaviour {
public:
    Ref<Image> cover;
    Ref<Canvas> sky;

private:
    void OnLateFrame() override { sky->SetOpacity(cover->Alpha()); }
};

}  // namespace

void AddStartUpCover(GUIManager& ui, Node& overlay) {
    Node& cover = AddRect(overlay, "PreLoad").node();
    Canvas::Raise(cover, seaOrder);
    ui.preLoad = cover.Add<Image>();
    ui.preLoad->isCurtain = true;
    // The loading scene's picture stays, without its island, while the first world is made behind it.
    Canvas& sky = PaintTitleBackdrop(*ui.preLoad, skyOrder);
    auto& fader = sky.node().Add<FadesWithCover>();
    fader.cover = ui.preLoad;
    fader.sky = sky;
    // Over all of it, the loading scene's last picture lets its island go gently.
    Node& still = AddRect(ui.preLoad->node(), "LoadingStill").node();
    ui.loadingStill = still.Add<ScreenStill>();
    Canvas::Raise(still, stillOrder);
    ui.preLoad->node().SetActive(false);
}

void BuildIslandTransition(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    kit::Box(root, palette::pageTop, {.radius = 80, .bottomColor = palette::pageBottom}).isCurtain = true;
    auto& banner = root.Add<UITransition>();
    banner.headerText = kit::Label(root, "", TextStyle::Title, {.at = at::MiddleStrip(80, 70, kit::margin)});
    banner.middleText = kit::Label(root, "", TextStyle::Button, {.at = at::MiddleStrip(44, -10, kit::margin)});
}
