// There is no main(): the page's script makes a `Game` and drives it.
#include <emscripten/bind.h>

#include "app/browser/BrowserGame.h"

// The quoted names are what the script calls, so renaming one here means renaming it there.
// Arguments go by position: swapping two insets of `resize` would compile and show only on the
// page.
EMSCRIPTEN_BINDINGS(islehold) {
    emscripten::class_<BrowserGame>("Game")
        .constructor<float>()
        .function("resize", &BrowserGame::Resize)
        .function("point", &BrowserGame::Point)
        .function("turnWheel", &BrowserGame::TurnWheel)
        .function("pressKey", &BrowserGame::PressKey)
        .function("letGoOfEverything", &BrowserGame::LetGoOfEverything)
        .function("turn", &BrowserGame::Turn)
        .function("setStopped", &BrowserGame::SetStopped)
        .function("rebuildGraphics", &BrowserGame::RebuildGraphics)
        .function("survey", &BrowserGame::Survey);
}
