/*
 * Mirrors a figure that starts right of x = 0 and keeps the happy sprite on it while its
 * expression is happy. The renderer found at start is what each update draws through.
 */
#include "board/BoyView.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void BoyView::OnStart() {
    auto* renderer = Object().GetComponent<platform::SpriteRenderer>();
    if (renderer == nullptr) {
        platform::Log::Line("BoyView: \"" + Object().Name() + "\" has no sprite renderer");
        return;
    }
    sprite = renderer->Self<platform::SpriteRenderer>();
    // Decided once, from the starting position: x = 2 flips the sprite, while x = 0 or less leaves
    // its flip alone.
    if (Object().Position().x > 0.0f) sprite->SetFlipX(true);
}

void BoyView::OnUpdate() {
    // Only the happy face is driven from here; the other values are left to the scene.
    if (boyExpression == States::happy && sprite) sprite->SetSprite(happy);
}

void BoyView::Fields(platform::FieldList<BoyView>& f) {
    f.Add("sprite", &BoyView::sprite)
        .Add("angry", &BoyView::angry)
        .Add("confused", &BoyView::confused)
        .Add("happy", &BoyView::happy)
        .Add("idle", &BoyView::idle)
        .Add("sad", &BoyView::sad)
        .Add("boyExpression", &BoyView::boyExpression);
}

}  // namespace game
