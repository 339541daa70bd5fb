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

/// What a tween uses unless it is told otherwise.
inline constexpr Ease defaultEase = Ease::OutQuad;

/// Exactly 0 at and before `t` = 0, exactly 1 at and after `t` = 1.
float Eased(Ease ease, float t);
