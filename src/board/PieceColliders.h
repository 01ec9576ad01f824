#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

// Calls `f` with every collider of a placed piece, those of its children included.
template <class F>
void ForEachCollider(platform::GameObject& piece, F&& f) {
    for (platform::Collider2D* collider : piece.GetComponents<platform::Collider2D>()) f(*collider);
    for (size_t n = 0; n < piece.ChildCount(); ++n) ForEachCollider(piece.Child(n), f);
}

}  // namespace game
