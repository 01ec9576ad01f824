// The browser build's stand-ins for the floating-point std::to_chars / std::from_chars must give
// what the real ones give here, for the numbers the game writes (scores, fades' alphas, settings)
// and the texts it reads (scripts, options).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../web/compat/charconv_fallback.h"

namespace {

// Without a format or precision, to_chars picks the shortest text that reads back the same. It
// writes no terminating zero, so the string is cut at result.ptr.
template <class T>
std::string Real(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// 9 and 17 significant digits are enough to bring back any float or double exactly, which bounds
// the search for the shortest text.
template <class T>
std::string Fallback(T value) {
    char text[64];
    const auto result = sfweb::ShortestText(text, text + sizeof text, value, sizeof(T) == sizeof(float) ? 9 : 17);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(text, result.ptr);
}

TEST(CharconvFallbackTest, WritesTheSameShortestTextAsTheRealOne) {
    // The values sit at the edges of the rules: 0.001 ties with 1e-03 at five characters and stays
    // fixed, while 0.0001 loses to the shorter 1e-04. The smallest and largest doubles and the
    // sign of -0.0 are covered too.
    const std::vector<double> doubles = {0.0,    -0.0,     1.0,     100.0,     120.0,    1234567.0, 0.1,
                                         0.5,    1.0 / 3,  2.5e-5,  1e-7,      123.456,  -42.75,    1e21,
                                         1e22,   1e23,     9007199254740993.0,   5e-324,  1.7976931348623157e308,
                                         1e16,   12345678901234567890.0,         0.001,   0.0001};
    for (double v : doubles) EXPECT_EQ(Fallback(v), Real(v)) << v;
    const std::vector<float> floats = {0.0f,  1.0f,  0.98666667f, 0.013333334f, 7e-7f, 1.0f / 3, 123456792.0f,
                                       1e10f, 3e38f, 1e-45f,      0.25f,        60.0f, -0.5f,    16777217.0f};
    for (float v : floats) EXPECT_EQ(Fallback(v), Real(v)) << v;
    EXPECT_EQ(Fallback(std::numeric_limits<double>::infinity()), Real(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(Fallback(-std::numeric_limits<double>::infinity()), Real(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(Fallback(std::numeric_limits<double>::quiet_NaN()), Real(std::numeric_limits<double>::quiet_NaN()));
}

// "123.5" needs five characters and gets three. The error comes with ptr at the end of the buffer.
TEST(CharconvFallbackTest, ATooSmallBufferIsRefusedAsTheRealOneRefusesIt) {
    char text[3];
    const auto result = sfweb::ShortestText(text, text + sizeof text, 123.5, 17);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}

TEST(CharconvFallbackTest, ReadsWhatTheRealOneReadsAndStopsWhereItStops) {
    const std::vector<std::string> texts = {"0",     "1.5",   "-2.25", "1e3",   "1E-3",  ".5",    "5.",   "12abc",
                                            "0x1p3", "-0x10", "+1",    " 1",    "- 1",   "",      "-",    "abc",
                                            "inf",   "-inf",  "nan",   "1e400", "-1e400", "1e-400", "3.0e", "7e+"};
    for (const std::string& text : texts) {
        SCOPED_TRACE("\"" + text + "\"");
        const char* first = text.data();
        const char* last = first + text.size();
        // Both start from the same unlikely value, so the comparison also shows that a failed or
        // out-of-range read leaves its target untouched.
        double real = -7.0, fallback = -7.0;
        const auto r = std::from_chars(first, last, real);
        const auto f = sfweb::ReadNumber(first, last, fallback);
        EXPECT_EQ(f.ec, r.ec);
        // The stopping point matters as much as the value: "12abc" ends after 2 characters,
        // "0x1p3" after the 0, and "3.0e" before the unfinished exponent.
        EXPECT_EQ(f.ptr - first, r.ptr - first);
        // NaN is unequal to itself, so it needs its own check.
        if (std::isnan(real)) {
            EXPECT_TRUE(std::isnan(fallback));
        } else {
            EXPECT_EQ(fallback, real);
        }

        // Float is read separately because ReadNumber takes another path for it, strtof instead of
        // strtod.
        float realFloat = -7.0f, fallbackFloat = -7.0f;
        const auto rf = std::from_chars(first, last, realFloat);
        const auto ff = sfweb::ReadNumber(first, last, fallbackFloat);
        EXPECT_EQ(ff.ec, rf.ec);
        EXPECT_EQ(ff.ptr - first, rf.ptr - first);
        if (!std::isnan(realFloat)) {
            EXPECT_EQ(fallbackFloat, realFloat);
        }
    }
}

}  // namespace
