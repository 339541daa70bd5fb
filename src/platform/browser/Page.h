#pragma once

#include <optional>
#include <string>

#include <emscripten/val.h>

#include "platform/Device.h"
#include "platform/Haptics.h"

/// The web page around the game. Its scripts, in app/browser/page, hand the module these parts before it starts.
namespace page {

/// The object of speaker.js.
emscripten::val Speaker();

/// Nothing when the key is absent or the browser forbids storage.
std::optional<std::string> ReadStorage(const std::string& key);
/// Replaces the key's text at one stroke. Gives the reason when that failed, and nothing when it is done.
std::optional<std::string> WriteStorage(const std::string& key, const std::string& text);

/// Makes the canvas's WebGL 2 context the current one, anew after it was lost. Throws a `LaunchError` without one.
void OpenGraphics();

Device MakeDevice();
Haptics MakeHaptics();

}  // namespace page
