// Force-included in the browser build: emscripten's C++ library has the whole-number forms of
// std::to_chars / std::from_chars but not the floating-point ones, which the game uses to read and
// write numbers. These stand in for them with the C library and give the same texts: the shortest
// that reads back as the same value, fixed or with an exponent, whichever is shorter (fixed on a
// tie). The desktop tests compare them with the real ones (tests/web/CharconvFallbackTest.cpp).
#pragma once
#ifdef __cplusplus
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace sfweb {

template <class T>
inline std::to_chars_result ShortestText(char* first, char* last, T value, int maxDigits) {
    std::string text;
    if (std::isnan(value) || std::isinf(value)) {
        text = std::signbit(value) ? "-" : "";
        text += std::isnan(value) ? "nan" : "inf";
    } else {
        // The fewest significant digits that read back as the same value.
        char sci[64];
        for (int digits = 1; digits <= maxDigits; ++digits) {
            std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
            if (static_cast<T>(std::strtod(sci, nullptr)) == value) break;
        }
        const bool negative = sci[0] == '-';
        std::string digits;
        const char* p = sci + (negative ? 1 : 0);
        for (; *p != '\0' && *p != 'e'; ++p)
            if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
        const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        const int count = static_cast<int>(digits.size());

        std::string scientific = digits.substr(0, 1);
        if (count > 1) scientific += "." + digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        scientific += std::string("e") + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);

        std::string fixed;
        if (exponent >= count - 1) {
            // A whole number is written exactly, as the real one does.
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
            fixed = whole;
        } else if (exponent >= 0) {
            fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
        } else {
            fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
        text = (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
    }
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
inline std::from_chars_result ReadNumber(const char* first, const char* last, T& value) {
    // from_chars takes no leading space or '+', and reads "0x1" as 0 followed by "x1".
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign && (text[sign] == '+' || std::isspace(static_cast<unsigned char>(text[sign]))))
        return {first, std::errc::invalid_argument};
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    char* end = nullptr;
    errno = 0;
    const T read = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &end))
                                              : static_cast<T>(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // Out of range leaves the value as it was, as the real one does.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

}  // namespace sfweb

#ifdef __EMSCRIPTEN__
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) { return sfweb::ShortestText(first, last, value, 9); }
inline to_chars_result to_chars(char* first, char* last, double value) { return sfweb::ShortestText(first, last, value, 17); }
inline from_chars_result from_chars(const char* first, const char* last, double& value, chars_format = chars_format::general) {
    return sfweb::ReadNumber(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value, chars_format = chars_format::general) {
    return sfweb::ReadNumber(first, last, value);
}
}  // namespace std
#endif
#endif
