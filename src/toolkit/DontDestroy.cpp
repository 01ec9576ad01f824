/*
 * While the slot holds another instance, a new one destroys its own object and returns before
 * registering, leaving the slot unchanged.
 */
#include "toolkit/DontDestroy.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void DontDestroy::OnCreate() {
    if (Instance && Instance.Get() != this) {
        GetEngine().GetScene().Destroy(Object());
        return;
    }
    Instance.Register(*this);
    GetEngine().GetScene().KeepAcrossLoads(Object());
}

}  // namespace game
