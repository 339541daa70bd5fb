#pragma once

#include "engine/render/text/WorldText.h"

/// Keeps the caption of a square of the base, which is drawn over everything, from hiding the player or cluttering the
/// menu's view of the base. It sits on the caption's node.
class SignFader : public Behaviour {
public:
    Ref<WorldText> sign;

private:
    void OnFrame() override;
    float WantedAlpha() const;
};
