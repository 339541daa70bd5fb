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

// A label may show text from elsewhere, which could carry a link of its own: only a page goes to the browser, and
// nothing that would start another program or run in the page.
TEST_F(HyperLinks, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Service<Device>().openLink = [&](const std::string& url) { opened.push_back(url); };
    auto& label = AddRect(root, "Text").node().Add<Label>("");
    label.node().Add<HyperLinkOpener>();

    for (const std::string url :
         {"http://example.org", "HTTPS://example.org/a?b=c", "file:///etc/passwd", "javascript:alert(1)",
          "mailto:someone@example.org", "smb://host/share", "https://", "https:example.org", " https://example.org",
          "https://example.org/\nsecond", "ftp://example.org", "httpsx://example.org"}) {
        label.SetText("<link=\"" + url + "\">open</link>");
        const Rect text = label.TextExtent();
        Tap({(text.min.x + text.max.x) / 2, 0});
    }
    EXPECT_THAT(opened, testing::ElementsAre("http://example.org", "HTTPS://example.org/a?b=c"));
}

}  // namespace
