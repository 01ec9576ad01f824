#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace platform {

// A trigger collider that follows its object's world transform. Every collider is a sensor:
// touching colliders report OnTriggerBegin, OnTriggerStay (each fixed step) and OnTriggerEnd to
// the components of both objects.
class Collider2D : public Component {
public:
    // The collider as it lies in the world right now. Physics builds its shapes from this, so
    // point queries and trigger contacts always agree.
    struct WorldShape {
        enum class Kind { Box, Circle };
        Kind kind = Kind::Box;
        glm::vec2 centre{0.0f};
        float angle = 0.0f;         // radians about z
        glm::vec2 halfExtents{0.0f};  // boxes
        float radius = 0.0f;          // circles
        // Finite, and large enough to touch anything. A collider scaled to zero (popping in or
        // out) is a normal state, not an error.
        bool HasExtent() const;
        bool IsFinite() const;
        bool Contains(const glm::vec2& world) const;
    };

    glm::vec2 offset{0.0f, 0.0f};

    // Whether pointer presses can land on this collider; trigger contacts are not affected. Set
    // by code for stand-ins such as a dragged copy that must not cover what lies under it.
    bool PointerTarget() const { return pointerTarget_; }
    void SetPointerTarget(bool target) { pointerTarget_ = target; }

    void OnEnable() override;
    void OnDisable() override;

    // Whether the world point lies inside the collider at its current transform.
    virtual bool OverlapPoint(const glm::vec2& world) const = 0;
    virtual WorldShape GetWorldShape() const = 0;

protected:
    // Centre (object transform applied to the offset), z angle, and |world scale| in x and y.
    WorldShape PlaceInWorld(WorldShape::Kind kind, glm::vec2& absScale) const;

private:
    bool pointerTarget_ = true;
};

class BoxCollider2D final : public Collider2D {
public:
    glm::vec2 size{1.0f, 1.0f};
    bool OverlapPoint(const glm::vec2& world) const override;
    WorldShape GetWorldShape() const override;
    static void Fields(FieldList<BoxCollider2D>& f);
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(const glm::vec2& world) const override;
    WorldShape GetWorldShape() const override;
    static void Fields(FieldList<CircleCollider2D>& f);
};

}  // namespace platform
