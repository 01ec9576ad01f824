#pragma once

#include "platform/fx/ParticleEmitter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// A one-shot effect: once the particle emitter on its own object has stopped, the object
// switches itself off (back to its pool, if it came from one). Without an emitter it switches
// off at its first update.
class ParticleEffect final : public platform::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    platform::Ref<platform::ParticleEmitter> ps;
};

}  // namespace game
