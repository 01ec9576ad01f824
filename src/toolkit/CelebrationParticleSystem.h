#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// Keeps firing bursts of particles at random spots around its object, reusing a fixed set of
// emitters, each on its own child object: a child is free while switched off, and switches off
// again in the first frame after its emitter stops. When every emitter is busy the due burst is
// skipped, not queued. After Disable no new burst starts; once the running ones have ended the
// object switches itself off for good.
class CelebrationParticleSystem final : public platform::Component {
public:
    std::vector<platform::Ref<platform::ParticleEmitter>> particleSystems;
    float maxWaitForNextParticle = 1.0f;  // seconds between bursts
    // Where a burst goes, in its child's local coordinates.
    float minRandomXRange = -1.0f;
    float maxRandomXRange = 1.0f;
    float minRandomYRange = 0.0f;
    float maxRandomYRange = 2.0f;

    void OnUpdate() override;

    // Lets the running bursts finish, then switches the object off.
    void Disable();
    // Makes the burst spots repeatable (tests, automation runs).
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    static void Fields(platform::FieldList<CelebrationParticleSystem>& f);

private:
    void PlayParticle();
    platform::Ref<platform::ParticleEmitter> GetInactiveParticle() const;
    // Uniform between the two ends, whichever is the larger.
    float RandomBetween(float from, float to);

    float time = 0.0f;  // share of the wait gone by
    bool isDisable = false;
    bool warnedNoWait_ = false;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
