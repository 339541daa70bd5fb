#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// Flashes a short text across the screen, then removes itself. Runs in real time, so a pause does not hold it. Opened
/// by `GUIManager::ShowWarning`.
class WarningController : public Behaviour {
public:
    static constexpr Vec2 stripeSize{115, 350};

    Ref<Image> band, warningsign;
    /// The stripes.
    std::vector<Ref<Image>> grads;
    Ref<Label> text;
    /// Carries the text.
    Ref<Node> textanim;

private:
    void OnFirstFrame() override { Start(Show()); }

    Routine Show();
    void Enter() const;
    void Leave() const;
};
