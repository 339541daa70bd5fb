#pragma once

#include <vector>

#include "engine/ui/Widget.h"

/// Draws its node larger or smaller with the screen's shape, for what must give way to the world where a wider screen
/// draws it nearer. Each step gives the scale at an aspect, width over height, in rising order of aspects; between two
/// steps the scale runs evenly, beyond the ends it stays at theirs. It may scale only the rectangle's width instead,
/// for a row whose contents keep their least size and take up less room by growing smaller among themselves.
class AspectScale final : public Widget {
public:
    struct Step {
        float aspect;
        float scale;
    };
    enum class Scales { Whole, Width };

    explicit AspectScale(std::vector<Step> steps, Scales scales = Scales::Whole);

    float ScaleAt(float aspect) const;

private:
    void OnCreate() override;
    void Fit();

    std::vector<Step> steps;
    Scales scales;
    /// At a scale of 1.
    float width = 0;
};
