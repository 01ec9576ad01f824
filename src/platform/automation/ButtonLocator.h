#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace platform {

class Engine;

// The reference-screen centre of the active, interactable UI button whose object has this name.
std::optional<glm::vec2> FindButtonCenter(Engine& engine, const std::string& name);

}  // namespace platform
