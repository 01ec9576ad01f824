/*
 * Spins its object about z through the shared SpinForFrame, with isSelf choosing between own and
 * world axis.
 */
#include "toolkit/ZRotation.h"

#include "platform/data/FieldList.h"
#include "toolkit/Spin.h"

namespace game {

void ZRotation::OnUpdate() { SpinForFrame(Object(), {0.0f, 0.0f, 1.0f}, rotationSpeed, isSelf); }

void ZRotation::Fields(platform::FieldList<ZRotation>& f) {
    f.Add("rotationSpeed", &ZRotation::rotationSpeed).Add("isSelf", &ZRotation::isSelf);
}

}  // namespace game
