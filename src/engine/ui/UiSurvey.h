#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// What can be read and pressed on all canvases right now, from back to front, for whatever plays without eyes. Its
/// rectangles are the parts that clipping and the screen leave, in a `PointerEvent`'s pixels: from the top left, y
/// down. What is covered is listed too, except the labels behind a curtain (`Image::isCurtain`); tapping goes through
/// `Ui::Send`.
struct UiSurvey {
    struct SeenLabel {
        Ref<Node> node;
        /// Without markup, and never empty.
        std::string text;
        /// Around the letters.
        Rect rect;
    };

    struct SeenButton {
        Ref<Node> node;
        /// Of its visible labels, joined by spaces.
        std::string text;
        Rect rect;
        /// Where a finger presses it, which may reach beyond its picture.
        Rect touchRect;
        bool isInteractable = true;
    };

    std::vector<SeenLabel> labels;
    std::vector<SeenButton> buttons;

    static UiSurvey Take();
    /// Much quicker; the buttons have no texts.
    static UiSurvey TakeButtonsOnly();
    /// The rectangle of the frontmost node of that name that has a widget in view.
    static std::optional<Rect> Locate(std::string_view nodeName);
    /// The same for every such node, from back to front.
    static std::vector<Rect> LocateAll(std::string_view nodeName);
};
