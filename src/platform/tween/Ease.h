#pragma once

namespace platform {

// The shape of a tween's progress over time. Default is OutQuad: a quick start that settles
// gently, which suits most UI pops and slides.
enum class Ease {
    Default,
    Linear,
    InOutBounce,
    OutBounce,
    InOutElastic,
    OutExpo,
    OutQuad,
    InOutQuad,
    InQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
};

// Every ease, for tables and checks.
inline constexpr Ease kAllEases[] = {
    Ease::Default,  Ease::Linear,    Ease::InOutBounce, Ease::OutBounce,  Ease::InOutElastic, Ease::OutExpo,
    Ease::OutQuad,  Ease::InOutQuad, Ease::InQuad,      Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic,
    Ease::InQuart,  Ease::OutQuart,  Ease::InOutQuart,  Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint,
    Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InExpo,     Ease::InOutExpo,    Ease::InCirc,
    Ease::OutCirc,  Ease::InOutCirc, Ease::InBack,      Ease::OutBack,    Ease::InOutBack,    Ease::InElastic,
    Ease::OutElastic, Ease::InBounce,
};

// The eased progress for linear progress t. t is clamped to 0..1, and the ends are exact (0 at
// 0, 1 at 1) so a tween never lands a hair off its target. Back and elastic eases overshoot in
// between.
float Evaluate(Ease ease, float t);

}  // namespace platform
