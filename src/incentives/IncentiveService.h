#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"

namespace game {

// When the game may offer the player something: the last daily gift, the start of the rate
// offer's wait, the first-time gift and the liked page. It all lives in the stored settings and is
// read afresh on every question; timestamps are local time written as 2024_3_5_7_8_9 (year, month,
// day, hour, minute, second, no padding).
class IncentiveService final : public platform::Component {
public:
    static inline platform::InstanceSlot<IncentiveService> Instance;

    void OnCreate() override;

    // Stores the current local time under `key`.
    static void SaveCurrentTime(const std::string& key);
    static void SetFlagToFirstTimeOffer();
    static void SetFlagToFBLiked();
    static bool IsFBLiked();

    bool IsToShowFirstTimeOffer() const;
    // Due once 6 hours have passed since the last stamp. The first question ever asked, or one
    // about a stamp that cannot be read, stamps the current time and answers false.
    bool IsToShowDailyOffer() const;
    // Seconds until the daily offer is due, 0 once it is; asking stamps like IsToShowDailyOffer.
    // Nothing when there is no store or clock to tell.
    std::optional<int> SecondsToDailyOffer() const;
    // The same rule over the rate offer's stamp, with a 24-hour wait.
    bool IsToShowRateOffer() const;
    // The local date and time a timestamp names; nothing when the text is not six whole numbers
    // joined by "_" or names no valid date and time.
    std::optional<std::tm> GetTime(const std::string& timeString) const;

    // True when the current score is a whole multiple of 10.
    static bool IsToGiveStar();

private:
    static constexpr const char* DAILY_OFFER_TIME = "DAILY_OFFER_TIME";
    static constexpr int MAX_HOURS_TO_SHOW_DAILY_OFFER = 6;
    static constexpr const char* FIRST_TIME_OFFER = "FIRST_TIME_OFFER";
    static constexpr const char* DAILY_RATE_TIME = "DAILY_RATE_TIME";
    // The rate offer waits a full day, not the daily gift's 6 hours: asking for a rating every
    // few hours would nag.
    static constexpr int MAX_HOURS_TO_SHOW_DAILY_RATE = 24;
    static constexpr const char* IS_LIKED = "incentive_is_liked";

    bool IsDue(const char* key, int hours) const;
    // Seconds since the stamp under `key`; a missing or unreadable stamp is stamped now (0 s).
    std::optional<double> SecondsSince(const char* key) const;
};

}  // namespace game
