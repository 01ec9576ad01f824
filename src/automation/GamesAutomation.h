#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Engine;
}

namespace game {

// The dump's "gamesService" field: whether there is a games service, the sign-in ("signedIn",
// "signingIn", and "declined": the stored choice not to sign in at start) and the view open
// ("none", "leaderboard" or "achievements").
void DumpGamesService(platform::Engine& engine, nlohmann::json& dump);

}  // namespace game
