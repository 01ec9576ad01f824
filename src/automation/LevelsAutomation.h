#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Engine;
}

namespace game {

// What scripts see of the level selection, the "All stories finished!" page and the settings panel.
//
// "levelSelection": {"shown", "cards": {"1": {"solved", "current", "dimmed", "picture"}, ...}}, with
// `picture` "finish" or "opening" (what the card shows as last refreshed);
// "storiesFinished": {"shown"}; "settingsPanel": {"open", "backdrop"}.
void DumpLevelSelection(platform::Engine& engine, nlohmann::json& dump);

}  // namespace game
