/*
 * Lays out two banners, one that says progress can't be saved and one for a short ad. The first is
 * complete once built; the second starts inactive with an empty text, which its controller holds a
 * reference to.
 */
#include "content/core/Banners.h"

#include "content/kit/Kit.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/core/publishing/ShortAdController.h"

void BuildSaveFailureBanner(Node& root) {
    Canvas::AddTo(root, Canvas::topOrder);
    Image& plate = kit::Plate(root, kit::Hue::Red, {.at = at::TopStrip(136, 205, kit::margin)});
    kit::Label(plate, "Progress can't be saved", TextStyle::Heading, {.at = at::TopStrip(46, 12, kit::margin)});
    kit::Label(plate, "Is your storage full? We'll keep trying.", TextStyle::Caption,
               {.at = at::TopStrip(36, 64, kit::margin)});
}

void BuildShortAdBanner(Node& root) {
    auto& banner = root.Add<ShortAdController>();
    banner.rect = UiRect::Of(root);
    banner.rect->SetPlace(at::Left({300, 56}, {ShortAdController::hiddenX, 260}));
    kit::Box(root, palette::navy, {.radius = 18, .outline = 3});
    // Its left end stays off the screen.
    const Insets inView{.left = kit::margin - ShortAdController::shownX, .right = kit::margin};
    banner.text = kit::Label(root, "", TextStyle::Caption, {.at = at::Fill(inView)});
    root.SetActive(false);
}
