/*
 * Turns linear progress into eased progress by running one of tweeny's easing curves. ValueTween
 * calls it for each write before the end and uses the result as a factor between its start and end
 * values.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

namespace platform {

float Evaluate(Ease ease, float t) {
    // Several curves miss their ends by a rounding error (OutExpo reaches 0.999 at 1), so the
    // ends are pinned here; NaN counts as the start.
    if (!(t > 0.0f)) return 0.0f;
    // Infinity ends here too. Past this line t lies strictly between 0 and 1.
    if (t >= 1.0f) return 1.0f;

    using e = tweeny::easing;
    // Each curve runs from 0 to 1, so the result is a fraction and the caller does the scaling.
    // With no default label, a compiler that checks enum switches can point out a newly added ease
    // that has no case.
    switch (ease) {
        case Ease::Default:
        // At t = 0.5 this gives 0.75, so a move from 10 to 20 is already at 17.5 halfway through.
        case Ease::OutQuad: return e::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::Linear: return e::linear.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce: return e::bounceInOut.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return e::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic: return e::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::OutExpo: return e::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return e::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad: return e::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return e::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return e::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return e::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart: return e::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart: return e::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart: return e::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint: return e::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint: return e::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint: return e::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine: return e::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return e::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return e::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo: return e::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo: return e::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc: return e::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc: return e::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc: return e::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack: return e::backIn.run(t, 0.0f, 1.0f);
        // Not clamped on return: a result above 1 carries the tweened value past its target before
        // it settles.
        case Ease::OutBack: return e::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack: return e::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic: return e::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic: return e::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce: return e::bounceIn.run(t, 0.0f, 1.0f);
    }
    // An out-of-range value cast into Ease: fall back to the default curve.
    return e::quadraticOut.run(t, 0.0f, 1.0f);
}

}  // namespace platform
