#pragma once

#include <functional>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

/// Presents rewards that have just been credited, in real time. `GUIManager::ShowObtainedPanel` makes it and its tiles.
class ObtainedPanelController : public Behaviour {
public:
    Ref<Image> bg, header;
    /// The layout that holds the tiles.
    Ref<Node> itemContainer;
    Ref<Button> doneButton;
    std::function<void()> onClosed;

    void Close();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Appear()); }

    Routine Appear();
};
