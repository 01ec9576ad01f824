/*
 * Spins its object about the object's own y axis, leaving each frame's turn to the shared
 * SpinForFrame.
 */
#include "toolkit/YRotation.h"

#include "platform/data/FieldList.h"
#include "toolkit/Spin.h"

namespace game {

void YRotation::OnUpdate() { SpinForFrame(Object(), {0.0f, 1.0f, 0.0f}, rotationSpeed, true); }

void YRotation::Fields(platform::FieldList<YRotation>& f) { f.Add("rotationSpeed", &YRotation::rotationSpeed); }

}  // namespace game
