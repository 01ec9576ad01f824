#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

class Engine;

// Sends presses and releases of the primary pointer to scene objects: a press goes to the topmost
// collider under the pointer (unless the UI takes it first); the release goes to the object the
// press began on, wherever the pointer is then.
class PointerDispatcher {
public:
    explicit PointerDispatcher(Engine& engine) : engine_(engine) {}

    void Dispatch();
    // When set and true for the press position (screen pixels), the press belongs to the UI.
    void SetUiHitTest(std::function<bool(const glm::vec2& screen)> hitTest) { uiHitTest_ = std::move(hitTest); }
    Ref<GameObject> PressedObject() const { return pressed_; }
    // Ends the press in progress without a release: the pressed object hears OnPointerCancel, and
    // the release, when it comes, goes nowhere. For whatever covers the whole screen mid-press.
    void Cancel();

private:
    Engine& engine_;
    std::function<bool(const glm::vec2&)> uiHitTest_;
    Ref<GameObject> pressed_;
};

}  // namespace platform
