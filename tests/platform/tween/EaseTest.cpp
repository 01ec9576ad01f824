/*
 * Checks the easing curves in two ways: all of them at and beyond the ends of their range, and
 * chosen ones at inner points against values worked out by hand. The first test loops over the
 * list of eases, while the second is run once for each row of a table.
 */
#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

// Every curve must land exactly on its ends, or a tween would settle a hair off its target;
// several raw curves miss (OutExpo gives 0.999 at 1). Outside 0..1 the progress is clamped.
TEST(EaseTest, EveryEaseHitsItsEndsExactlyAndClamps) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // NaN compares false with every number, so a clamp built on plain comparisons can let it
        // through; it has to count as the start.
        EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

struct KnownValue {
    Ease ease;
    float t;
    float expected;  // worked out from the curve's formula
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KnownValue. It makes a failing row name its ease and time.
void PrintTo(const KnownValue& c, std::ostream* os) {
    *os << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

class EaseValueTest : public ::testing::TestWithParam<KnownValue> {};

TEST_P(EaseValueTest, MatchesTheCurve) {
    const KnownValue& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// OutBounce at 0.2, 0.5 and 0.9 lands on three different arcs; the first is 7.5625 * 0.2 * 0.2 =
// 0.3025. The Back and Elastic rows leave 0..1, so only the progress may be clamped, not the
// result. InOut curves need points from the right half too: InOutQuad gives 0.125 at 0.25 and
// 0.875 at 0.75.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(
        KnownValue{Ease::Default, 0.5f, 0.75f},  // the default is OutQuad
        KnownValue{Ease::Linear, 0.3f, 0.3f},
        KnownValue{Ease::OutQuad, 0.5f, 0.75f},
        KnownValue{Ease::InQuad, 0.5f, 0.25f},
        KnownValue{Ease::InOutQuad, 0.25f, 0.125f},
        KnownValue{Ease::InOutQuad, 0.75f, 0.875f},
        KnownValue{Ease::InCubic, 0.5f, 0.125f},
        KnownValue{Ease::OutCubic, 0.5f, 0.875f},
        KnownValue{Ease::InOutCubic, 0.25f, 0.0625f},
        KnownValue{Ease::InQuart, 0.5f, 0.0625f},
        KnownValue{Ease::OutQuart, 0.5f, 0.9375f},
        KnownValue{Ease::InOutQuart, 0.25f, 0.03125f},
        KnownValue{Ease::InQuint, 0.5f, 0.03125f},
        KnownValue{Ease::OutQuint, 0.5f, 0.96875f},
        KnownValue{Ease::InOutQuint, 0.75f, 0.984375f},
        KnownValue{Ease::InSine, 0.5f, 0.2928932f},
        KnownValue{Ease::OutSine, 0.5f, 0.7071068f},
        KnownValue{Ease::InOutSine, 0.25f, 0.1464466f},
        KnownValue{Ease::InExpo, 0.5f, 0.03125f},
        KnownValue{Ease::OutExpo, 0.5f, 0.96875f},
        KnownValue{Ease::InOutExpo, 0.25f, 0.015625f},
        KnownValue{Ease::InCirc, 0.5f, 0.1339746f},
        KnownValue{Ease::OutCirc, 0.5f, 0.8660254f},
        KnownValue{Ease::InOutCirc, 0.25f, 0.0669873f},
        KnownValue{Ease::InBack, 0.5f, -0.0876975f},
        KnownValue{Ease::OutBack, 0.5f, 1.0876975f},
        KnownValue{Ease::InOutBack, 0.25f, -0.0996818f},
        KnownValue{Ease::InElastic, 0.5f, -0.015625f},
        KnownValue{Ease::OutElastic, 0.5f, 1.015625f},
        KnownValue{Ease::InOutElastic, 0.25f, 0.0119694f},
        KnownValue{Ease::InOutElastic, 0.5f, 0.5f},
        KnownValue{Ease::InBounce, 0.5f, 0.234375f},
        KnownValue{Ease::OutBounce, 0.5f, 0.765625f},
        KnownValue{Ease::OutBounce, 0.2f, 0.3025f},
        KnownValue{Ease::OutBounce, 0.9f, 0.988125f},
        KnownValue{Ease::InOutBounce, 0.25f, 0.1171875f},
        KnownValue{Ease::InOutBounce, 0.75f, 0.8828125f}));

}  // namespace
}  // namespace platform
