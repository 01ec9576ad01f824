#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

class Engine;

// What the UI has under a screen point.
class UiRaycaster {
public:
    // The objects of every active raycast target (images, and texts that ask for it) under the
    // reference-screen point, across all active canvases, topmost first: higher canvas order
    // first, then what is drawn later first. Clipped parts of scrolled content are not hit.
    static std::vector<Ref<GameObject>> Raycast(Engine& engine, const glm::vec2& screen);
};

}  // namespace platform
