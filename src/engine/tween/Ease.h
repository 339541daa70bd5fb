#pragma once

/// How progress is spread over time. The back eases overshoot their ends.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

/// Exactly 0 at and before `t` = 0, exactly 1 at and after `t` = 1.
float Eased(Ease ease, float t);
