#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"

/// The scenes that can be loaded, each a template, and the change from one to the next. A service of the engine.
class Scenes {
public:
    Scenes();

    /// Returns the scene's index; they count from 0 in the order added.
    int Add(Template scene);

    /// At the start of the next frame, destroys every root that is not kept and instantiates the scene.
    void Load(int index);
    /// The same, but nothing happens until `AllowActivation`.
    void LoadHeld(int index);
    void AllowActivation() { isHeld = false; }

    /// -1 before the first scene.
    int ActiveIndex() const { return activeIndex; }

    /// Lets a root, with all its children, outlive scene changes.
    void KeepAcrossScenes(Node& root);

private:
    void ActivatePending();

    std::vector<Template> scenes;
    std::vector<Ref<Node>> keptRoots;
    std::optional<int> pendingIndex;
    int activeIndex = -1;
    bool isHeld = false;
};
