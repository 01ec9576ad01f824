/*
 * Each update passes the local z axis and the speed to SpinForFrame; a negative speed turns the
 * other way.
 */
#include "toolkit/SimpleRotation.h"

#include "platform/data/FieldList.h"
#include "toolkit/Spin.h"

namespace game {

void SimpleRotation::OnUpdate() { SpinForFrame(Object(), {0.0f, 0.0f, 1.0f}, rotationSpeed, true); }

void SimpleRotation::Fields(platform::FieldList<SimpleRotation>& f) { f.Add("rotationSpeed", &SimpleRotation::rotationSpeed); }

}  // namespace game
