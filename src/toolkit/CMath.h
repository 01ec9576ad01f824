#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace game {

// Angle, percentage and number-formatting helpers for the game's texts and turns.
class CMath {
public:
    static constexpr float kDegreesPerRadian = 57.29578f;

    // The angle in degrees between the two vectors (0 to 180), negative when the second lies
    // clockwise of the first seen from above: a signed turn about the y axis. 0 when either is
    // (nearly) zero.
    static float GetAngle(const glm::vec3& angle1, const glm::vec3& angel2);

    // 100 ÷ number: how many percent one part in `number` is (infinity for 0).
    static float GetPercentage(float number);
    // `percentageValue` percent of `value`, truncated towards 0. The product is taken wide, so a
    // large value does not wrap; a result beyond the int range is clamped to it.
    static int GetPercentage(int value, int percentageValue);

    // Short counts for tight labels: below 10000 the whole number with thousands grouped
    // ("9,999"), up to 100000 thousands with one decimal at most ("12.3K"), and every further
    // factor of 1000 adds a "K" ("1,500K", "10KK"). Infinity and NaN read "∞", "-∞" and "NaN".
    static std::string FormatNumberWithK(double num, std::string_view groupSeparator = ",");

    // "1st", "2nd", "3rd", and "<n>th" for every other number (11th, 21th, 0th).
    static std::string GetIndexPostFix(int index);
};

}  // namespace game
