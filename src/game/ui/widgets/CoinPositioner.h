#pragma once

#include "engine/ui/graphics/Label.h"

/// Keeps the coin icon on its node just left of a price, however long that is.
class CoinPositioner : public Behaviour {
public:
    Ref<Label> snapToThis;

    void UpdatePos() const;

private:
    void OnFirstFrame() override { UpdatePos(); }
};
