#include "content/ui/Covers.h"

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

void BuildIslandTransition(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    kit::Box(root, palette::pageTop, {.radius = 80, .bottomColor = palette::pageBottom}).isCurtain = true;
    auto& banner = root.Add<UITransition>();
    banner.headerText = kit::Label(root, "", TextStyle::Title, {.at = at::MiddleStrip(80, 70, kit::margin)});
    banner.middleText = kit::Label(root, "", TextStyle::Button, {.at = at::MiddleStrip(44, -10, kit::margin)});
}
