#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Engine;

// The reference-screen centre of the active, interactable UI button whose object has this name.
std::optional<glm::vec2> FindButtonCenter(Engine& engine, const std::string& name);
// Every active, interactable button whose centre is on the screen, by object name with that centre,
// in scene order (what `click` could press now).
std::vector<std::pair<std::string, glm::vec2>> ActiveButtons(Engine& engine);
// The reference-screen centre of the active UI element (any object with a RectTransform) with this name.
std::optional<glm::vec2> FindElementCenter(Engine& engine, const std::string& name);
// Whether a reference-screen point lies on the screen.
bool OnScreen(const Engine& engine, const glm::vec2& point);

}  // namespace platform
