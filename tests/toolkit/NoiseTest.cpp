#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "toolkit/Noise.h"

namespace {

// Worked out independently, in exact fractions, from the definition of the noise: points on the
// axes (as the shake samples it), inside cells, and far out on both sides of the origin.
TEST(NoiseTest, MatchesReferenceValues) {
    struct Case {
        double x, y, z;
        double expected;
    };
    const Case cases[] = {
        {0.5, 0.0, 0.0, 0.71487860082304522},
        {0.0, 0.5, 0.0, 0.5268213991769547},
        {0.25, 0.5, 0.75, 0.68995781249999999},
        {1.3, -2.7, 0.4, 0.69829646538271639},
        {-3.25, 10.5, 0.125, 0.43376215560269454},
        {0.1, 0.2, 0.3, 0.81794518400000005},
        {123.456, 0.0, 0.0, 0.81256844333243539},
        {0.0, -654.321, 0.0, 0.74493823330126607},
        {-999.5, 0.0, 0.0, 0.80730637860082299},
        {0.0, 731.25, 0.0, 0.38870035807291664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ", " << c.z << ")");
        EXPECT_NEAR(game::Noise::GetNoise(c.x, c.y, c.z), c.expected, 1e-12);
    }
}

TEST(NoiseTest, StaysWithinZeroToOneAndIsSmooth) {
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> coordinate(-1200.0, 1200.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = coordinate(generator), y = coordinate(generator), z = coordinate(generator);
        const double value = game::Noise::GetNoise(x, y, z);
        ASSERT_GE(value, 0.0) << x << ", " << y << ", " << z;
        ASSERT_LE(value, 1.0) << x << ", " << y << ", " << z;
        // A tiny step moves the value only a little: no jumps at cell borders.
        EXPECT_NEAR(game::Noise::GetNoise(x + 1e-4, y, z), value, 2e-3) << x << ", " << y << ", " << z;
    }
}

TEST(NoiseTest, PointsThatCannotBeSampledReadAsTheMiddle) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(game::Noise::GetNoise(nan, 0.0, 0.0), 0.5);
    EXPECT_EQ(game::Noise::GetNoise(0.0, inf, 0.0), 0.5);
    EXPECT_EQ(game::Noise::GetNoise(0.0, 0.0, 1e300), 0.5);
}

}  // namespace
