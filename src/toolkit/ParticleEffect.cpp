#include "toolkit/ParticleEffect.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void ParticleEffect::OnCreate() {
    if (platform::ParticleEmitter* emitter = Object().GetComponent<platform::ParticleEmitter>())
        ps = emitter->Self<platform::ParticleEmitter>();
    else
        platform::Log::Line("ParticleEffect on \"" + Object().Name() + "\": no ParticleEmitter on the object");
}

void ParticleEffect::OnUpdate() {
    // Without an emitter (none found, or removed since) there is nothing left to wait for.
    if (!ps || ps->IsStopped()) Object().SetActive(false);
}

}  // namespace game
