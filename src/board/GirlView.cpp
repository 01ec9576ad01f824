/*
 * Mirrors a figure that starts right of x = 0 and keeps the happy sprite on it while
 * girlExpression is happy. Updates draw through the renderer found at start, and do nothing
 * without one.
 */
#include "board/GirlView.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void GirlView::OnStart() {
    auto* renderer = Object().GetComponent<platform::SpriteRenderer>();
    if (renderer == nullptr) {
        platform::Log::Line("GirlView: \"" + Object().Name() + "\" has no sprite renderer");
        return;
    }
    sprite = renderer->Self<platform::SpriteRenderer>();
    // Tested only at start: x = 1.5 flips the sprite, x = -1.5 does not, and later movement
    // changes nothing here.
    if (Object().Position().x > 0.0f) sprite->SetFlipX(true);
}

void GirlView::OnUpdate() {
    // Only the happy face is driven from here; the other values are left to the scene.
    if (girlExpression == States::happy && sprite) sprite->SetSprite(happy);
}

void GirlView::Fields(platform::FieldList<GirlView>& f) {
    f.Add("sprite", &GirlView::sprite)
        .Add("angry", &GirlView::angry)
        .Add("confused", &GirlView::confused)
        .Add("happy", &GirlView::happy)
        .Add("idle", &GirlView::idle)
        .Add("sad", &GirlView::sad)
        .Add("girlExpression", &GirlView::girlExpression);
}

}  // namespace game
