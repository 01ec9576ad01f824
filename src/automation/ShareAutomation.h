#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Engine;
}

namespace game {

// The dump's "share" field: null until a screenshot share has ended; then whether it worked, the
// file it was saved as (on a desktop; "" otherwise or on failure) and what the player was told.
void DumpShare(platform::Engine& engine, nlohmann::json& dump);

}  // namespace game
