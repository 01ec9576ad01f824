#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace platform {

// What the game tells automation scripts about itself. Unset hooks make the commands that need
// them fail with a clear reason.
struct AutomationHooks {
    // Reference-screen position of the tray piece with this name in the running level.
    std::function<std::optional<glm::vec2>(const std::string& piece)> pieceOnScreen;
    // Reference-screen position of drop point `point` ("1".."3") of story frame `frame` (1 or 2).
    std::function<std::optional<glm::vec2>(int frame, const std::string& point)> dropPointOnScreen;
    // Adds the game's own state (current page, level frames) to a dump line.
    std::function<void(nlohmann::json& dump)> dumpState;
};

}  // namespace platform
