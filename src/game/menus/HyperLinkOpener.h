#pragma once

#include "engine/scene/Engine.h"
#include "engine/ui/controls/LinkTaps.h"
#include "platform/Device.h"

/// Opens the links of the label on its node in the player's browser.
class HyperLinkOpener : public Behaviour {
private:
    void OnCreate() override {
        node().Add<LinkTaps>().onLink.Subscribe(*this, [](const std::string& url) { Service<Device>().openLink(url); });
    }
};
