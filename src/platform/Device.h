#pragma once

#include <functional>
#include <string>

/// What the game may ask of the device beyond picture and sound. A service, which the application fills in at launch;
/// left as it is, as in a run without a window, every request does nothing.
struct Device {
    /// Opens the address in the player's browser.
    std::function<void(const std::string& url)> openLink = [](const std::string&) {};
    /// Starts or ends `TextEvent`s, and shows or hides the on-screen keyboard where there is one.
    std::function<void(bool isTyping)> setTyping = [](bool) {};
};
