#include "content/ui/Covers.h"

#include <cmath>

#include "content/core/TitleView.h"
#include "content/kit/Kit.h"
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

/// The pictures on a cover fade each on its own, and they lie over the cover and over one another, the logo's letters
/// over letters: at the cover's own alpha they would still show over the world after the cover had gone. They fade at
/// this power of it.
constexpr float layeredFade = 3;

/// Fades what lies on a cover with the cover's own image.
class FadesWithCover final : public Behaviour {
public:
    Ref<Image> cover;
    Ref<CanvasGroup> group;

private:
    void OnLateFrame() override { group->SetAlpha(std::pow(cover->Alpha(), layeredFade)); }
};

}  // namespace

void AddStartUpCover(GUIManager& ui, Node& overlay) {
    ui.preLoad = AddRect(overlay, "PreLoad").node().Add<Image>();
    ui.preLoad->isCurtain = true;
    // The loading scene's picture stays, without its island, while the first world is made behind it.
    CanvasGroup& sky = PaintTitleBackdrop(*ui.preLoad);
    auto& fader = sky.node().Add<FadesWithCover>();
    fader.cover = ui.preLoad;
    fader.group = sky;
    ui.preLoad->node().SetActive(false);
}

void BuildIslandTransition(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    kit::Box(root, palette::pageTop, {.radius = 80, .bottomColor = palette::pageBottom}).isCurtain = true;
    auto& banner = root.Add<UITransition>();
    banner.headerText = kit::Label(root, "", TextStyle::Title, {.at = at::MiddleStrip(80, 70, kit::margin)});
    banner.middleText = kit::Label(root, "", TextStyle::Button, {.at = at::MiddleStrip(44, -10, kit::margin)});
}
