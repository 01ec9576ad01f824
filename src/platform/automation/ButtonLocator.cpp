/*
 * Finds UI elements by walking the scene's objects and reports the centres of their rectangles.
 * Nothing is cached, so each call sees the scene as it is then, and a centre may be out of date
 * once the layout moves.
 */
#include "platform/automation/ButtonLocator.h"

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::optional<glm::vec2> FindButtonCenter(Engine& engine, const std::string& name) {
    for (const Ref<GameObject>& object : engine.GetScene().AllObjects()) {
        // The null test must come first, as the list can hold empty references.
        if (!object || object->Name() != name || !object->ActiveInHierarchy()) continue;
        const Button* button = object->GetComponent<Button>();
        const RectTransform* rect = object->GetComponent<RectTransform>();
        // Names need not be unique: a match without a usable button is passed over and the search
        // goes on. The centre may lie off the screen, so callers that need a visible one test
        // OnScreen themselves.
        if (button != nullptr && rect != nullptr && button->IsInteractable()) return rect->ScreenRect().Center();
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, glm::vec2>> ActiveButtons(Engine& engine) {
    std::vector<std::pair<std::string, glm::vec2>> buttons;
    for (const Ref<GameObject>& object : engine.GetScene().AllObjects()) {
        if (!object || !object->ActiveInHierarchy()) continue;
        const Button* button = object->GetComponent<Button>();
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (button == nullptr || rect == nullptr || !button->IsInteractable()) continue;
        const glm::vec2 centre = rect->ScreenRect().Center();
        // Names can repeat in the list, one entry for each button.
        if (OnScreen(engine, centre)) buttons.emplace_back(object->Name(), centre);
    }
    return buttons;
}

std::optional<glm::vec2> FindElementCenter(Engine& engine, const std::string& name) {
    for (const Ref<GameObject>& object : engine.GetScene().AllObjects()) {
        if (!object || object->Name() != name || !object->ActiveInHierarchy()) continue;
        if (const RectTransform* rect = object->GetComponent<RectTransform>()) return rect->ScreenRect().Center();
    }
    return std::nullopt;
}

bool OnScreen(const Engine& engine, const glm::vec2& point) {
    const glm::vec2 size = engine.ScreenSize();
    // The edges count as inside: on a 1920 by 1080 screen (1920, 1080) passes and (-0.5, 10) does
    // not.
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.x && point.y <= size.y;
}

}  // namespace platform
