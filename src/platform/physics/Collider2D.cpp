/*
 * Turns a collider's local size and offset, together with its object's transform, into a
 * world-space shape, and tests points against that shape. The shape is computed afresh on each
 * call, so it follows the object without any cached state. Enabling and disabling a collider
 * enters it into physics and takes it out again.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// Below this (a hundredth of a pixel at the reference zoom) a shape touches nothing; it also
// keeps degenerate polygons away from Box2D.
constexpr float kMinExtent = 1e-4f;

bool Finite(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

bool Collider2D::WorldShape::IsFinite() const {
    if (!Finite(centre) || !std::isfinite(angle)) return false;
    // Only the dimension this kind uses is checked; the other one keeps its default.
    return kind == Kind::Box ? Finite(halfExtents) : std::isfinite(radius);
}

bool Collider2D::WorldShape::HasExtent() const {
    if (!IsFinite()) return false;
    return kind == Kind::Box ? (halfExtents.x >= kMinExtent && halfExtents.y >= kMinExtent) : radius >= kMinExtent;
}

bool Collider2D::WorldShape::Contains(const glm::vec2& world) const {
    if (!HasExtent()) return false;
    const glm::vec2 d = world - centre;
    if (kind == Kind::Circle) return d.x * d.x + d.y * d.y <= radius * radius;
    // Into the box's own frame: rotate by -angle.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // With angle 90 degrees, half extents (2, 1) and d = (0, 1.5), local becomes (1.5, 0), which
    // is inside, although 1.5 exceeds the unrotated half height.
    const glm::vec2 local{c * d.x + s * d.y, -s * d.x + c * d.y};
    return std::abs(local.x) <= halfExtents.x && std::abs(local.y) <= halfExtents.y;
}

void Collider2D::OnEnable() { GetEngine().GetPhysics().Add(*this); }

// Remove may call OnTriggerEnd hooks before it returns.
void Collider2D::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

Collider2D::WorldShape Collider2D::PlaceInWorld(WorldShape::Kind kind, glm::vec2& absScale) const {
    const GameObject& object = Object();
    WorldShape shape;
    shape.kind = kind;
    // The w of 1 makes the matrix apply its translation as well as rotation and scale to the
    // offset.
    shape.centre = glm::vec2(object.LocalToWorld() * glm::vec4(offset, 0.0f, 1.0f));
    shape.angle = glm::radians(object.EulerAngles().z);
    const glm::vec3 lossy = object.LossyScale();
    // Mirrored objects have negative scale; the absolute value keeps extents from going negative.
    absScale = {std::abs(lossy.x), std::abs(lossy.y)};
    return shape;
}

Collider2D::WorldShape BoxCollider2D::GetWorldShape() const {
    glm::vec2 scale;
    WorldShape shape = PlaceInWorld(WorldShape::Kind::Box, scale);
    // Size (2, 1) at scale (3, 1) gives half extents (3, 0.5).
    shape.halfExtents = glm::abs(size) * scale * 0.5f;
    return shape;
}

bool BoxCollider2D::OverlapPoint(const glm::vec2& world) const { return GetWorldShape().Contains(world); }

Collider2D::WorldShape CircleCollider2D::GetWorldShape() const {
    glm::vec2 scale;
    WorldShape shape = PlaceInWorld(WorldShape::Kind::Circle, scale);
    // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale
    // (2, 3) becomes 1.5.
    shape.radius = std::abs(radius) * std::max(scale.x, scale.y);
    return shape;
}

bool CircleCollider2D::OverlapPoint(const glm::vec2& world) const { return GetWorldShape().Contains(world); }

// `offset` lives in the base class, so its member pointer needs the field type spelled out.
void BoxCollider2D::Fields(FieldList<BoxCollider2D>& f) {
    f.Add<glm::vec2>("offset", &BoxCollider2D::offset).Add("size", &BoxCollider2D::size);
}

void CircleCollider2D::Fields(FieldList<CircleCollider2D>& f) {
    f.Add<glm::vec2>("offset", &CircleCollider2D::offset).Add("radius", &CircleCollider2D::radius);
}

}  // namespace platform
