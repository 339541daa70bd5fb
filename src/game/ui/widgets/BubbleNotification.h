#pragma once

#include <optional>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// A short-lived speech bubble over a control, which never leaves the screen. Opened by
/// `GUIManager::BubbleNotification` as a child of the main canvas.
class BubbleNotification : public Behaviour {
public:
    Ref<Label> text, textInfo;
    Ref<Image> bg, icon;
    Ref<Node> targetRect;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override { KeepOnScreen(); }

    void Appear() const;
    void Vanish() const;
    void FadeContents(float alpha, float delay) const;
    void KeepOnScreen() const;
    /// A bubble over a control below the menu's header stays below it too, so that the balances stay in sight.
    std::optional<float> Ceiling() const;
};
