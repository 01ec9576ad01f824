/*
 * Registers the particle emitter and the animator under the names that component data uses for
 * them.
 */
#include "platform/fx/FxComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEmitter.h"

namespace platform {

void RegisterFxComponents(ComponentRegistry& registry) {
    registry.Register<ParticleEmitter>("ParticleEmitter");
    registry.Register<Animator>("Animator");
}

}  // namespace platform
