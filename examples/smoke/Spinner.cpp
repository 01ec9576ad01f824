/*
 * Turns an object by an angle scaled to the frame's time, so its speed does not depend on the
 * frame rate.
 */
#include "smoke/Spinner.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/scene/Transform.h"

namespace examples {

void Spinner::OnUpdate() {
    const float step = degreesPerSecond * GetEngine().GetTime().DeltaTime();
    platform::GameObject& o = Object();
    // At 90 degrees per second, a 0.5 s frame adds 45 degrees.
    o.SetLocalRotation(o.LocalRotation() * platform::Transform::FromEuler({0.0f, 0.0f, step}));
}

void Spinner::Fields(platform::FieldList<Spinner>& f) {
    f.Add("degreesPerSecond", &Spinner::degreesPerSecond);
}

}  // namespace examples
