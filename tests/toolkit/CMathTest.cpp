/*
 * Checks the number and angle helpers of CMath with tables of inputs and expected results. The
 * functions are called directly and share no state, so the cases are independent and can be added
 * to or reordered freely. Much of the tables is about edges: zero, negative values, halves,
 * results beyond the range of int, and infinities.
 */
#include "toolkit/CMath.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using game::CMath;

// The size is the plain angle between the vectors, and the sign follows the y component of their
// cross product. From (1, 0, 0) to (0, 0, 1) that component is -1, giving -90. Where it is 0, as
// for opposite vectors or a vertical tilt, the result is positive.
TEST(CMathTest, GetAngleIsTheAngleBetweenSignedByTheTurnAboutY) {
    struct Case {
        const char* name;
        glm::vec3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {"same direction", {1, 0, 0}, {3, 0, 0}, 0.0f},
        {"opposite", {1, 0, 0}, {-2, 0, 0}, 180.0f},
        {"x towards z turns negative", {1, 0, 0}, {0, 0, 1}, -90.0f},
        {"x towards -z turns positive", {1, 0, 0}, {0, 0, -1}, 90.0f},
        {"lengths do not matter", {2, 0, 0}, {0, 0, 5}, -90.0f},
        {"a tilt in the vertical plane is unsigned", {1, 0, 0}, {1, 1, 0}, 45.0f},
        {"z back to x", {0, 0, 1}, {1, 0, 0}, 90.0f},
        {"a zero vector has no angle", {0, 0, 0}, {1, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CMath::GetAngle(c.from, c.to), c.degrees, 1e-3f);
    }
}

TEST(CMathTest, GetPercentageOfOneNumberIsAHundredOverIt) {
    EXPECT_FLOAT_EQ(CMath::GetPercentage(4.0f), 25.0f);
    EXPECT_FLOAT_EQ(CMath::GetPercentage(8.0f), 12.5f);
    EXPECT_FLOAT_EQ(CMath::GetPercentage(-50.0f), -2.0f);
    // Dividing by zero is allowed here and gives positive infinity, so callers have to expect a
    // result that is not finite.
    EXPECT_TRUE(std::isinf(CMath::GetPercentage(0.0f)));
    EXPECT_GT(CMath::GetPercentage(0.0f), 0.0f);
}

// Truncation drops the fraction on both sides of zero: 10% of -15 is -1.5 and gives -1, where
// rounding down would give -2.
TEST(CMathTest, GetPercentageOfAValueTruncatesTowardsZero) {
    struct Case {
        int value, percent, expected;
    };
    const Case cases[] = {
        {50, 30, 15},  {7, 10, 0},           {0, 75, 0},     {200, 0, 0},
        {-50, 30, -15}, {-15, 10, -1},       {-7, 10, 0},    {15, 10, 1},
        // 5·10^9 does not fit 32 bits; the result does.
        {100000000, 50, 50000000},
        // Neither does the result: it stops at the end of the range instead of wrapping.
        {2000000000, 1000, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " x " + std::to_string(c.percent) + "%");
        EXPECT_EQ(CMath::GetPercentage(c.value, c.percent), c.expected);
    }
}

// Below 10,000 the number is written whole with separators; from there on it is divided by 1,000
// and a K added, again and again while it is still too large. 1,500,000 becomes 1,500 and one K,
// while 10,000,000 becomes 10,000, which is shortened once more to 10KK.
TEST(CMathTest, FormatNumberWithKShortensEachFactorOfAThousand) {
    struct Case {
        double num;
        const char* separator;
        const char* expected;
    };
    // One decimal is kept for small counts of thousands, as in 12.3K, but from 100,000 on they are
    // rounded whole. A half moves away from zero, so -1234.5 gives -1,235, and a negative number
    // that rounds to zero loses its minus sign.
    const Case cases[] = {
        {9999, ",", "9,999"},
        {12345, ",", "12.3K"},
        {99999, ",", "100K"},
        {250000, ",", "250K"},
        {1500000, ",", "1,500K"},
        {10000000, ",", "10KK"},
        {999.6, ",", "1,000"},
        {10000, ",", "10K"},
        {12000, ",", "12K"},  // no trailing ".0"
        {10250, ",", "10.3K"},  // an exact half rounds up, not to even
        {10350, ",", "10.4K"},
        {999.4, ",", "999"},
        {0, ",", "0"},
        {-0.4, ",", "0"},
        {-1234.5, ",", "-1,235"},
        {1e9, ",", "1,000KK"},
        {123456789, ",", "123KK"},  // the recursion rounds to whole thousands
        {9999, ".", "9.999"},
        {1500000, " ", "1 500K"},
        {1500000, "", "1500K"},
        {INFINITY, ",", "∞"},
        {-INFINITY, ",", "-∞"},
        {NAN, ",", "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.num) + " with '" + c.separator + "'");
        EXPECT_EQ(CMath::FormatNumberWithK(c.num, c.separator), c.expected);
    }
    EXPECT_EQ(CMath::FormatNumberWithK(1234567), "1,235K");  // a comma unless told otherwise
}

// The suffix depends on the whole number and not on its last digit: 1, 2 and 3 have their own, and
// the other values in the table, 21, 22, zero and -1 included, take "th".
TEST(CMathTest, GetIndexPostFixNamesTheFirstThreeAndCountsTheRest) {
    struct Case {
        int index;
        const char* expected;
    };
    const Case cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"},   {11, "11th"},
                          {12, "12th"}, {21, "21th"}, {22, "22th"}, {0, "0th"}, {-1, "-1th"}};
    for (const Case& c : cases) EXPECT_EQ(CMath::GetIndexPostFix(c.index), c.expected) << c.index;
}

}  // namespace
