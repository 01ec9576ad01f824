#include "platform/automation/ButtonLocator.h"

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::optional<glm::vec2> FindButtonCenter(Engine& engine, const std::string& name) {
    for (const Ref<GameObject>& object : engine.GetScene().AllObjects()) {
        if (!object || object->Name() != name || !object->ActiveInHierarchy()) continue;
        const Button* button = object->GetComponent<Button>();
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (button != nullptr && rect != nullptr && button->IsInteractable()) return rect->ScreenRect().Center();
    }
    return std::nullopt;
}

}  // namespace platform
