#pragma once

#include <glm/glm.hpp>

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace game {

// The layout groups place UI elements by their anchored position (x, y) and anything else by its
// transform; z is always the object's own local z.
glm::vec3 LayoutLocalPosition(const platform::GameObject& object);
void SetLayoutLocalPosition(platform::GameObject& object, const glm::vec3& position);

// Anchors (0,0)-(1,1), no offsets, anchored position zero: the element covers its parent.
void StretchOverParent(platform::RectTransform& rect);

// Active in the hierarchy, or about to be: the object and all its ancestors are active themselves.
// (While an object is being switched on, its children are not yet marked active.)
bool ActiveInTree(const platform::GameObject& object);

}  // namespace game
