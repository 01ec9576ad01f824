/*
 * Decides when timed and one-time offers are due, using stamps and flags in the stored settings
 * and the application's local clock. Daily and rate offers share one path: IsDue asks
 * SecondsSince, which reads the stamp, parses it with GetTime, turns it into a moment and
 * subtracts it from now. Store and Now log what will not happen when settings or clock are absent,
 * and the callers then give up quietly. Asking can itself write a stamp, so the order of questions
 * matters to when the waiting starts.
 */
#include "incentives/IncentiveService.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cmath>
#include <vector>

#include "platform/log/Log.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "score/ScoreManager.h"

namespace game {

namespace {

constexpr char kSeparator = '_';
constexpr std::size_t kFieldCount = 6;
constexpr double kSecondsPerHour = 3600.0;

// `what` completes the log line with the consequence for the caller, which must still handle the
// null it gets back.
platform::Settings* Store(const std::string& what) {
    platform::Settings* settings = platform::Settings::Current();
    if (settings == nullptr) platform::Log::Line("IncentiveService: no stored settings are open; " + what);
    return settings;
}

std::optional<std::tm> Now(const std::string& what) {
    const platform::Application* application = platform::Application::Current();
    if (application == nullptr) {
        platform::Log::Line("IncentiveService: no clock is available; " + what);
        return std::nullopt;
    }
    return application->LocalTime();
}

// tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 2 are written as 2024_3.
// GetTime reverses both shifts, and the two must change together.
std::string TimeText(const std::tm& t) {
    const std::string sep(1, kSeparator);
    return std::to_string(t.tm_year + 1900) + sep + std::to_string(t.tm_mon + 1) + sep + std::to_string(t.tm_mday) +
           sep + std::to_string(t.tm_hour) + sep + std::to_string(t.tm_min) + sep + std::to_string(t.tm_sec);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table; GetTime tests the month before it calls this.
// February 2024 gives 29, February 2023 gives 28.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Digits only: a sign, a space or anything after the number makes the piece unreadable.
std::optional<int> WholeNumber(const std::string& piece) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    if (piece.empty() || piece.front() == '-' || piece.front() == '+') return std::nullopt;
    // A number too large for int comes back as an error, and `ptr` short of `end` means trailing
    // text, as in "12x".
    const auto [ptr, error] = std::from_chars(piece.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The seconds since the epoch of a local date and time; nothing when the system cannot place it.
std::optional<std::time_t> Moment(std::tm t) {
    t.tm_isdst = -1;  // let the system decide whether daylight saving applies
    // mktime rewrites the struct it is given, which is why `t` is the function's own copy.
    const std::time_t moment = std::mktime(&t);
    if (moment == static_cast<std::time_t>(-1)) return std::nullopt;
    return moment;
}

}  // namespace

void IncentiveService::OnCreate() { Instance.Register(*this); }

void IncentiveService::SaveCurrentTime(const std::string& key) {
    platform::Settings* settings = Store("the time for \"" + key + "\" is not stored");
    if (settings == nullptr) return;
    const std::optional<std::tm> now = Now("the time for \"" + key + "\" is not stored");
    if (!now) return;
    settings->SetString(key, TimeText(*now));
}

void IncentiveService::SetFlagToFirstTimeOffer() {
    if (platform::Settings* settings = Store("the first-time gift is not recorded")) settings->SetInt(FIRST_TIME_OFFER, 1);
}

void IncentiveService::SetFlagToFBLiked() {
    if (platform::Settings* settings = Store("the liked page is not recorded")) settings->SetInt(IS_LIKED, 1);
}

bool IncentiveService::IsFBLiked() {
    const platform::Settings* settings = Store("the page reads as not liked");
    return settings != nullptr && settings->GetInt(IS_LIKED) == 1;
}

bool IncentiveService::IsToShowFirstTimeOffer() const {
    // With nothing to record the gift in, it would be offered again on every question.
    const platform::Settings* settings = Store("the first-time gift is not offered");
    return settings != nullptr && settings->GetInt(FIRST_TIME_OFFER) == 0;
}

bool IncentiveService::IsToShowDailyOffer() const { return IsDue(DAILY_OFFER_TIME, MAX_HOURS_TO_SHOW_DAILY_OFFER); }

bool IncentiveService::IsToShowRateOffer() const { return IsDue(DAILY_RATE_TIME, MAX_HOURS_TO_SHOW_DAILY_RATE); }

std::optional<int> IncentiveService::SecondsToDailyOffer() const {
    const std::optional<double> since = SecondsSince(DAILY_OFFER_TIME);
    if (!since) return std::nullopt;
    const double left = MAX_HOURS_TO_SHOW_DAILY_OFFER * kSecondsPerHour - *since;
    // Rounded up, so that 0 is reported only once the offer is due. The cap comes before the cast
    // because a clock set far back can make `left` too large for an int. A stamp one hour old
    // gives 21600 - 3600 = 18000.
    return left <= 0.0 ? 0 : static_cast<int>(std::ceil(std::min(left, static_cast<double>(INT_MAX))));
}

bool IncentiveService::IsDue(const char* key, int hours) const {
    const std::optional<double> since = SecondsSince(key);
    // A clock set back before the stamp gives a negative time, which is never due.
    return since && *since / kSecondsPerHour >= hours;
}

// Although const, this may write to the settings, since a missing or unreadable stamp is replaced
// on the spot.
std::optional<double> IncentiveService::SecondsSince(const char* key) const {
    const std::string name = key;
    const platform::Settings* settings = Store("the offer under \"" + name + "\" is not due");
    if (settings == nullptr) return std::nullopt;
    const std::string stamp = settings->GetString(key);
    // The first question starts the clock and offers nothing.
    if (stamp.empty()) {
        SaveCurrentTime(key);
        // Zero and not nothing, so that SecondsToDailyOffer shows the full wait of 21600 seconds.
        return 0.0;
    }
    // A stamp that cannot be read (it can only come from outside the game) counts as never
    // stamped, so the offer waits its full time from now.
    const std::optional<std::tm> stamped = GetTime(stamp);
    // Two checks are needed: GetTime accepts the text as a calendar date, yet the system may still
    // fail to place that date.
    const std::optional<std::time_t> stampMoment = stamped ? Moment(*stamped) : std::nullopt;
    if (!stampMoment) {
        platform::Log::Line("IncentiveService: the time stored under \"" + name +
                            "\" cannot be read; it is stamped again now");
        SaveCurrentTime(key);
        return 0.0;
    }
    const std::optional<std::tm> now = Now("the offer under \"" + name + "\" is not due");
    const std::optional<std::time_t> nowMoment = now ? Moment(*now) : std::nullopt;
    if (!nowMoment) return std::nullopt;
    // Both ends are seconds since the epoch, so the difference holds across the end of a day,
    // month or year.
    return std::difftime(*nowMoment, *stampMoment);
}

std::optional<std::tm> IncentiveService::GetTime(const std::string& timeString) const {
    std::vector<int> fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = timeString.find(kSeparator, start);
        // For the last piece `end` is npos; the oversized length is cut by substr to the rest of
        // the text.
        const std::optional<int> value = WholeNumber(timeString.substr(start, end - start));
        // The size test stops a seventh piece before it is stored; too few pieces are caught after
        // the loop.
        if (!value || fields.size() == kFieldCount) return std::nullopt;
        fields.push_back(*value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (fields.size() != kFieldCount) return std::nullopt;
    const int year = fields[0], month = fields[1], day = fields[2];
    const int hour = fields[3], minute = fields[4], second = fields[5];
    // Hour, minute and second have no lower check because WholeNumber has already refused a minus
    // sign.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return t;
}

// A score of 0 counts as a multiple too; 20 leaves 0 and 25 leaves 5.
bool IncentiveService::IsToGiveStar() { return std::fmod(ScoreManager::score, 10.0) == 0.0; }

}  // namespace game
