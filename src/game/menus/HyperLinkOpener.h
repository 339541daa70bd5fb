#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

/// Opens the links of the label on its node in the player's browser. A label may show text from elsewhere, which can
/// carry a link of its own, so only a web page is opened: any other address would start another program or run in the
/// page.
class HyperLinkOpener : public Behaviour {
public:
    /// An http or https address with something after its "//", and no space or control character.
    static bool IsWebAddress(std::string_view url);

private:
    void OnCreate() override;
};
