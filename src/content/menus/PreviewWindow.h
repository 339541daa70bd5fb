#pragma once

#include "engine/scene/Template.h"

/// A window in a screen on a stage in the world, which no other camera sees. The stage is set anew whenever the window
/// is switched on, and lasts for as long as that is shown.
class PreviewWindow : public Behaviour {
public:
    /// The camera looks at `target` on the stage, from `offset` beyond it.
    struct Shot {
        Vec3 target, offset;
        float fieldOfView = 0;
    };

    PreviewWindow(const Shot& shot, Template::Builder setStage) : shot(shot), setStage(std::move(setStage)) {}

    /// Makes the node fill its parent.
    static void AddTo(Node& node, const Shot& shot, Template::Builder setStage);

private:
    void OnEnable() override;
    void OnDisable() override { Destroy(set); }

    Shot shot;
    Template::Builder setStage;
    /// Holds the stage and the camera.
    Ref<Node> set;
};
