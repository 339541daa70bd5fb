/*
 * Writes each sample screen to its own 600 by 1200 picture by running its builder on the node of a
 * new canvas.
 */
#include "engine/ui/canvas/Canvas.h"
#include "gallery/Sections.h"
#include "gallery/UiSampler.h"

void DrawUi(Studio& studio) {
    const auto write = [&](const std::string& name, void (*build)(Node&)) {
        studio.WritePicture(name, {600, 1200},
                            [&](Node& root, Camera&) { build(Canvas::AddTo(root.AddChild("Canvas")).node()); });
    };
    write("ui-popup", BuildSamplePopup);
    write("ui-choice", BuildSampleChoice);
}
