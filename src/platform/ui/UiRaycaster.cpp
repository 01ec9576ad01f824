/*
 * Collects the UI objects under a screen point, walking the canvases backwards from last drawn to
 * first so that hits from higher canvases lead the list.
 */
#include "platform/ui/UiRaycaster.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

std::vector<Ref<GameObject>> UiRaycaster::Raycast(Engine& engine, const glm::vec2& screen) {
    std::vector<Ref<GameObject>> hits;
    const std::vector<Ref<Canvas>> canvases = engine.GetUi().CanvasesInDrawingOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (*it) (*it)->Raycast(screen, hits);
    return hits;
}

}  // namespace platform
