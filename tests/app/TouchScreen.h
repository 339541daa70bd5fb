#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"

/// Something to touch, laid over the running game: a joystick everywhere, a button that counts in the upper left, and
/// on the right a long list that shows its top. It lies above all of the game's screens, which come and go as the game
/// starts at the machine's pace.
struct TouchScreen {
    TouchScreen() {
        Canvas::AddTo(root, Canvas::topOrder + 1);
        Service<Scenes>().KeepAcrossScenes(root);
        joystick = AddRect(root, "Joystick").node().Add<Joystick>();
        button = AddRect(root, "CountButton", at::TopLeft({200, 100}, {50, -100})).node().Add<Button>();
        auto& label = AddRect(button->node(), "Label").node().Add<Label>("<color=red>Count</color> up");
        button->onClick.Subscribe([this, &label] { label.SetText(fmt::format("Count is {}", ++clicks)); });
        Node& area = AddRect(root, "List", at::TopRight({250, 500}, {-20, -300})).node();
        list = area.Add<ScrollView>();
        list->content = AddRect(area, "Content", at::TopStrip(2000));
    }

    Node& root = CreateNode("TouchScreen");
    Ref<Joystick> joystick;
    Ref<Button> button;
    Ref<ScrollView> list;
    int clicks = 0;
};
