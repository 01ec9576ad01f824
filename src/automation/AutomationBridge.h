#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Component.h"

namespace platform {
class Engine;
}

namespace game {

// Lets automation scripts reach the board: where the running level's tray pieces and drop points
// are on screen, and the page, popups, sounds and story frames for `dump` lines. Lives on a
// scene-wide object; without one active, scripts cannot reach the board.
class AutomationBridge final : public platform::Component {
public:
    // The active, enabled bridge in the engine's scene, or null.
    static const AutomationBridge* Find(platform::Engine& engine);

    // Reference-screen position of the active tray piece with this name in the running level.
    std::optional<glm::vec2> PieceOnScreen(const std::string& piece) const;
    // Reference-screen position of drop point `point` ("1".."3") of story frame `frame` (1 or 2).
    std::optional<glm::vec2> DropPointOnScreen(int frame, const std::string& point) const;
    // Reference-screen position a tap on that point presses: the placed piece where it takes taps,
    // the drop point itself while nothing is placed there.
    std::optional<glm::vec2> TapOnScreen(int frame, const std::string& point) const;
    // Adds the current page, the popups, the scene-change cover, the playing sounds and, while a
    // level runs, its story frames to a dump line.
    void Dump(nlohmann::json& dump) const;
};

}  // namespace game
