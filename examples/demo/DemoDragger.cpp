#include "demo/DemoDragger.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace examples {

void DemoDragger::OnPointerDown() {
    platform::Engine& engine = GetEngine();
    dragging_ = true;
    // Where the finger went down, not where it is now: a press and a move may share one frame.
    grab_ = engine.ScreenToWorld(engine.GetInput().PointerPressPosition()) - glm::vec2(Object().Position());
}

void DemoDragger::OnPointerUp() { dragging_ = false; }

void DemoDragger::OnUpdate() {
    if (!dragging_) return;
    platform::Engine& engine = GetEngine();
    const glm::vec2 world = engine.ScreenToWorld(engine.GetInput().PointerPosition()) - grab_;
    Object().SetPosition({world.x, world.y, Object().Position().z});
}

}  // namespace examples
