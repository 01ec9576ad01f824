#include "board/SceneFigureView.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void SceneFigureView::OnStart() {
    auto* renderer = Object().GetComponent<platform::SpriteRenderer>();
    if (renderer == nullptr) {
        platform::Log::Line(std::string(ViewName()) + ": \"" + Object().Name() + "\" has no sprite renderer");
        return;
    }
    sprite = renderer->Self<platform::SpriteRenderer>();
    if (Object().Position().x > 0.0f) sprite->SetFlipX(true);
}

void SceneFigureView::OnUpdate() {
    // Only the happy face is driven from here; the other values are left to the scene.
    if (Expression() == States::happy && sprite) sprite->SetSprite(happy);
}

}  // namespace game
