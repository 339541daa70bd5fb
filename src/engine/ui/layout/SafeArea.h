#pragma once

#include "engine/ui/Widget.h"

/// Makes its node fill the parent, which fills the screen, less what notches and system bars cover.
class SafeArea final : public Widget {
public:
    /// How much the content already keeps clear at each side.
    explicit SafeArea(Insets allowance = {});

private:
    void OnCreate() override;
    void Fit();

    Insets allowance;
};
