#pragma once

#include <ctime>

namespace testsupport {

inline constexpr std::time_t kMinute = 60;
inline constexpr std::time_t kHour = 60 * kMinute;

// The moment a local date and time names (month 1-12), in whatever zone the tests run in.
inline std::time_t LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;  // let the system decide whether daylight saving applies
    return std::mktime(&t);
}

}  // namespace testsupport
