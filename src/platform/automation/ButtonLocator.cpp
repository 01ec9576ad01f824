#include "platform/automation/ButtonLocator.h"

namespace platform {

// Replaced once the UI buttons land.
std::optional<glm::vec2> FindButtonCenter(Engine&, const std::string&) { return std::nullopt; }

}  // namespace platform
