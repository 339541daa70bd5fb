/*
 * Builds a placeholder page, a titled panel with an icon and a notice, and gives its close button
 * to the `SubScreen` on the same root.
 */
#include "content/menus/Unfinished.h"

#include "content/kit/Kit.h"
#include "game/menus/battle/SubScreen.h"

namespace {

void AddNotice(kit::Parent panel, std::string_view icon) {
    kit::Icon(panel, icon, {.at = at::Top({150, 150}, {0, -30})});
    kit::Label(panel, "Coming soon", TextStyle::Body, {.at = at::BottomStrip(50, 24), .size = 30});
}

kit::PanelParts AddPage(Node& root, const std::string& title, std::string_view icon) {
    UiRect::Of(root).SetPlace(at::Fill());
    kit::Page(root);
    const auto panel = kit::Panel(root, {.at = at::Center({440, 340}), .title = title});
    AddNotice(panel, icon);
    return panel;
}

}  // namespace

Template::Builder UnfinishedSubScreen(std::string title, std::string icon) {
    // The strings are captured by copy, since the builder outlives this call.
    return [=](Node& root) { root.Add<SubScreen>().closeButton = kit::CloseButton(AddPage(root, title, icon).frame); };
}
