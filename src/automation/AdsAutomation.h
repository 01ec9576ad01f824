#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Engine;
}

namespace game {

// The dump's "ads" field: whether the ad SDK was started and with which key, every call the ad
// cycle has made to it so far (game time and what), and whether the house card is up. Null when
// the scene has no advertisement service.
void DumpAds(platform::Engine& engine, nlohmann::json& dump);

}  // namespace game
