/*
 * Moves an object by velocity times frame time, so its speed does not depend on the frame rate.
 */
#include "smoke/SmokeMover.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"

namespace examples {

void SmokeMover::OnUpdate() {
    const float dt = GetEngine().GetTime().DeltaTime();
    platform::GameObject& o = Object();
    // The z part is 0, so depth is kept; velocity (2, 0) over 0.5 s adds 1 to x.
    o.SetLocalPosition(o.LocalPosition() + glm::vec3(velocity * dt, 0.0f));
}

void SmokeMover::Fields(platform::FieldList<SmokeMover>& f) {
    f.Add("velocity", &SmokeMover::velocity);
}

}  // namespace examples
