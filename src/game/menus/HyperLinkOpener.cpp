/*
 * Listens for link taps on its own node and passes a link on to the device only if `IsWebAddress`
 * accepts it; a tap on any other link does nothing.
 */
#include "game/menus/HyperLinkOpener.h"

#include <algorithm>

#include "engine/math/Letters.h"
#include "engine/scene/Engine.h"
#include "engine/ui/controls/LinkTaps.h"
#include "platform/Device.h"

namespace {

constexpr std::string_view webSchemes[] = {"http://", "https://"};

// Through `unsigned char`, the bytes of UTF-8 letters stay above 0x7F and count as plain; as a
// signed `char` they would be negative and fail the first test.
bool IsPlain(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code > ' ' && code != 0x7F;
}

}  // namespace

bool HyperLinkOpener::IsWebAddress(std::string_view url) {
    const auto scheme =
        std::ranges::find_if(webSchemes, [url](std::string_view each) { return StartsWithIgnoringCase(url, each); });
    return scheme != std::end(webSchemes) && url.size() > scheme->size() && std::ranges::all_of(url, IsPlain);
}

void HyperLinkOpener::OnCreate() {
    node().Add<LinkTaps>().onLink.Subscribe(*this, [](const std::string& url) {
        if (IsWebAddress(url)) Service<Device>().openLink(url);
    });
}
