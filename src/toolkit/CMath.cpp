#include "toolkit/CMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace game {

namespace {

// `x` with `decimals` decimals, halves rounded away from zero (printf would round an exact half
// to even, and 10.25 would read 10.2).
std::string Fixed(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    const double whole = std::trunc(scaled);
    if (std::abs(scaled - whole) == 0.5 && scaled / scale == x) x = (whole + std::copysign(1.0, scaled)) / scale;
    char text[400];  // enough for any finite double below 1e308 with a decimal
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    std::string out = text;
    if (out.find_first_not_of("-0.") == std::string::npos && out.front() == '-') out.erase(0, 1);  // no "-0"
    return out;
}

// "#,0": a whole number with its thousands grouped.
std::string Grouped(double x, std::string_view separator) {
    std::string digits = Fixed(x, 0);
    const size_t first = digits.front() == '-' ? 1 : 0;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t left = digits.size() - i;  // digits from here to the end
        if (i > first && left % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// "0.#": at most one decimal, none when it is 0.
std::string OneDecimal(double x) {
    std::string out = Fixed(x, 1);
    if (out.ends_with(".0")) out.resize(out.size() - 2);
    return out;
}

}  // namespace

float CMath::GetAngle(const glm::vec3& angle1, const glm::vec3& angel2) {
    const float lengths = std::sqrt(glm::dot(angle1, angle1) * glm::dot(angel2, angel2));
    if (lengths < 1e-15f) return 0.0f;
    const float cosine = std::clamp(glm::dot(angle1, angel2) / lengths, -1.0f, 1.0f);
    const float unsignedAngle = std::acos(cosine) * kDegreesPerRadian;
    return glm::cross(angle1, angel2).y < 0.0f ? -unsignedAngle : unsignedAngle;
}

float CMath::GetPercentage(float number) {
    if (number == 0.0f) return std::copysign(std::numeric_limits<float>::infinity(), number);
    return 100.0f / number;
}

int CMath::GetPercentage(int value, int percentageValue) {
    const int64_t result = static_cast<int64_t>(value) * percentageValue / 100;
    return static_cast<int>(std::clamp<int64_t>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string CMath::FormatNumberWithK(double num, std::string_view groupSeparator) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "∞" : "-∞";
    if (num >= 100000.0) return FormatNumberWithK(num / 1000.0, groupSeparator) + "K";
    if (num >= 10000.0) return OneDecimal(num / 1000.0) + "K";
    return Grouped(num, groupSeparator);
}

std::string CMath::GetIndexPostFix(int index) {
    switch (index) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(index) + "th";
    }
}

}  // namespace game
