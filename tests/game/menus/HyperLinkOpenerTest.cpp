#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Label.h"
#include "game/menus/HyperLinkOpener.h"
#include "platform/Device.h"

namespace {

using HyperLinks = UiTest;

TEST_F(HyperLinks, ATapOnALinkOpensItsAddressAndOneBesideItOpensNothing) {
    std::vector<std::string> opened;
    Service<Device>().openLink = [&](const std::string& url) { opened.push_back(url); };
    auto& label =
        AddRect(root, "Text").node().Add<Label>("Read the <link=\"https://example.org/terms\">terms</link> first");
    label.node().Add<HyperLinkOpener>();
    const Rect text = label.TextExtent();

    Tap({text.min.x + 5, 0});
    EXPECT_THAT(opened, testing::IsEmpty());
    Tap({(text.min.x + text.max.x) / 2, 0});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

}  // namespace
