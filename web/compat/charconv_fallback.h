// Force-included in the browser build only: emscripten's C++ library has the whole-number forms of
// std::to_chars / std::from_chars but not the floating-point ones, which the game uses to read and
// write numbers. These stand in for them with the C library, giving the same results for the
// decimal texts the game reads and writes (shortest text that reads back to the same value).
#pragma once
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

namespace sf_web_detail {

template <class T>
inline to_chars_result ShortestText(char* first, char* last, T value, int maxDigits) {
    char buffer[64];
    int length = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::isnan(value) || std::isinf(value)) break;
        if (static_cast<T>(std::strtod(buffer, nullptr)) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buffer, static_cast<size_t>(length));
    return {first + length, errc()};
}

template <class T>
inline from_chars_result ReadNumber(const char* first, const char* last, T& value) {
    // from_chars takes no leading space or '+', and reads "0x1" as 0 followed by "x1".
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, errc::invalid_argument};
    std::string text(first, last);
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    if (text.size() > sign && std::isspace(static_cast<unsigned char>(text[sign])))
        return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (read == HUGE_VAL || read == -HUGE_VAL)) return {stop, errc::result_out_of_range};
    value = static_cast<T>(read);
    return {stop, errc()};
}

}  // namespace sf_web_detail

inline to_chars_result to_chars(char* first, char* last, float value) {
    return sf_web_detail::ShortestText(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return sf_web_detail::ShortestText(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return sf_web_detail::ReadNumber(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return sf_web_detail::ReadNumber(first, last, value);
}

}  // namespace std
#endif
