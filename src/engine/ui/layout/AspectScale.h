#pragma once

#include <vector>

#include "engine/ui/Widget.h"

/// Draws its node larger or smaller with the screen's shape, for what must give way to the world where a wider screen
/// draws it nearer. Each step gives the scale at an aspect, width over height, in rising order of aspects; between two
/// steps the scale runs evenly, beyond the ends it stays at theirs.
class AspectScale final : public Widget {
public:
    struct Step {
        float aspect;
        float scale;
    };

    explicit AspectScale(std::vector<Step> steps);

    float ScaleAt(float aspect) const;

private:
    void OnCreate() override;
    void Fit();

    std::vector<Step> steps;
};
