#pragma once

namespace platform {

class ComponentRegistry;

// Registers the effect components for data files: ParticleEmitter and Animator.
void RegisterFxComponents(ComponentRegistry& registry);

}  // namespace platform
