/*
 * Spins its object about the object's own x axis, leaving each frame's turn to the shared
 * SpinForFrame.
 */
#include "toolkit/XRotation.h"

#include "platform/data/FieldList.h"
#include "toolkit/Spin.h"

namespace game {

void XRotation::OnUpdate() { SpinForFrame(Object(), {1.0f, 0.0f, 0.0f}, rotationSpeed, true); }

void XRotation::Fields(platform::FieldList<XRotation>& f) { f.Add("rotationSpeed", &XRotation::rotationSpeed); }

}  // namespace game
