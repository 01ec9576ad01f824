/*
 * Reads and writes positions for layout code so that it need not know whether an object is a UI
 * element, and answers whether an object counts as active while its tree is being switched on.
 */
#include "ui/LayoutPlacement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

glm::vec3 LayoutLocalPosition(const platform::GameObject& object) {
    if (const auto* rect = object.GetComponent<platform::RectTransform>()) {
        const glm::vec2 anchored = rect->AnchoredPosition();
        return {anchored.x, anchored.y, object.LocalPosition().z};
    }
    return object.LocalPosition();
}

void SetLayoutLocalPosition(platform::GameObject& object, const glm::vec3& position) {
    if (auto* rect = object.GetComponent<platform::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        // The local position is read after the anchored one is set, so only z changes here and x
        // and y keep what the rect gave them.
        glm::vec3 local = object.LocalPosition();
        local.z = position.z;
        object.SetLocalPosition(local);
        return;
    }
    object.SetLocalPosition(position);
}

void StretchOverParent(platform::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

bool ActiveInTree(const platform::GameObject& object) {
    // An object outside a scene is never active, whatever its own flags say.
    if (!object.InScene()) return false;
    for (const platform::GameObject* o = &object; o != nullptr; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

}  // namespace game
