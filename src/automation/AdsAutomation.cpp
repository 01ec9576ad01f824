/*
 * Builds the dump's "ads" object from the shared instances of the ad service and the house card,
 * reading their state without changing it.
 */
#include "automation/AdsAutomation.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "services/AdService.h"
#include "services/HouseInterstitial.h"

namespace game {

void DumpAds(platform::Engine& /*engine*/, nlohmann::json& dump) {
    const AdService* service = AdService::Instance.Get();
    if (service == nullptr) {
        dump["ads"] = nullptr;
        return;
    }
    nlohmann::json calls = nlohmann::json::array();
    // Times are rounded to hundredths: 12.3456 becomes 1234.56, then 1235, and is written as
    // 12.35.
    for (const AdService::Call& call : service->Calls())
        calls.push_back({{"t", std::round(call.time * 100.0) / 100.0}, {"call", call.what}});
    const HouseInterstitial* house = HouseInterstitial::Instance.Get();
    dump["ads"] = {{"initialised", service->Initialised()},
                   {"key", service->Key()},
                   {"calls", std::move(calls)},
                   {"showing", house != nullptr && house->IsShowing()}};
}

}  // namespace game
