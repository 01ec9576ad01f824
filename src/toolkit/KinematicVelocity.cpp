#include "toolkit/KinematicVelocity.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

// Shorter than this counts as no movement at all.
constexpr float kStill = 0.00001f;

}  // namespace

void KinematicVelocity::OnStart() { oldpos = Object().Position(); }

void KinematicVelocity::OnUpdate() {
    newpos = Object().Position();
    const float delta = GetEngine().GetTime().DeltaTime();
    // A frame that took no time has no speed, but its movement still has a direction.
    const glm::vec3 moved = newpos - oldpos;
    const glm::vec3 perSecond = delta > 0.0f ? moved / delta : moved;
    const float length = glm::length(perSecond);
    velocity = length < kStill ? glm::vec3(0.0f) : perSecond / length;
    oldpos = newpos;
}

}  // namespace game
