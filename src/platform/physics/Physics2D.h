#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Collider2D;

// Trigger-only 2D physics on Box2D, without gravity.
class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // One fixed step: move colliders to their transforms, step the world, then report trigger
    // begin, stay and end in a stable order.
    void Step();
    // Moves every collider to its object's current transform (also done by Step).
    void SyncTransforms();
    // Colliders containing the world point, topmost first.
    std::vector<Collider2D*> OverlapPoint(const glm::vec2& world);

    // Colliders enter when enabled and leave when disabled or removed; leaving ends their
    // contacts at once, reported to the partners that remain.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    size_t ColliderCount() const;
    size_t ContactCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
