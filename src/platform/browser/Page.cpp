#include "platform/browser/Page.h"

#include <emscripten/html5_webgl.h>

#include "platform/LaunchError.h"

using emscripten::val;

namespace page {
namespace {

std::optional<std::string> TextOf(const val& value) {
    return value.isString() ? std::optional(value.as<std::string>()) : std::nullopt;
}

}  // namespace

val Speaker() {
    return val::module_property("speaker");
}

std::optional<std::string> ReadStorage(const std::string& key) {
    return TextOf(val::module_property("storage").call<val>("read", key));
}

std::optional<std::string> WriteStorage(const std::string& key, const std::string& text) {
    return TextOf(val::module_property("storage").call<val>("write", key, text));
}

// The page has made the context with the attributes it wants; this only introduces it to the GL functions.
void OpenGraphics() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("canvas", &attributes);
    if (context == 0) throw LaunchError("this browser has no WebGL 2");
    emscripten_webgl_make_context_current(context);
}

Device MakeDevice() {
    const auto openLink = [](const std::string& url) {
        val::global().call<void>("open", url, val("_blank"), val("noopener"));
    };
    return {.openLink = openLink};
}

// A browser's motor has one strength, so a weaker pulse is a shorter one.
Haptics MakeHaptics() {
    if (val::global("navigator")["vibrate"].isUndefined()) return {};
    return {[](float strength, int milliseconds) {
        const val navigator = val::global("navigator");
        // Before the first touch the browser refuses, and complains.
        const val activation = navigator["userActivation"];
        if (!activation.isUndefined() && activation["hasBeenActive"].isFalse()) return;
        navigator.call<void>("vibrate", std::lround(milliseconds * std::lerp(0.5f, 1.0f, strength)));
    }};
}

}  // namespace page
