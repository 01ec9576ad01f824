/*
 * Each update frees finished emitters, then starts a burst or lengthens the wait, and finally
 * checks whether a disabled object can switch off. Freeing comes first so that an emitter that has
 * just stopped can serve a burst due in the same frame. The active flag of an emitter's object is
 * the only record of it being busy.
 */
#include "toolkit/CelebrationParticleSystem.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace game {

void CelebrationParticleSystem::OnUpdate() {
    for (const auto& emitter : particleSystems)
        if (emitter && emitter->Object().ActiveSelf() && emitter->IsStopped()) emitter->Object().SetActive(false);

    // The wait is over once `time` reaches 1, give or take the rounding of summed float deltas:
    // a burst then comes every wait plus one frame at any frame rate.
    if (time + platform::Time::kEpsilon >= 1.0 && !isDisable) {
        PlayParticle();
        // The wait restarts even when no emitter was free, so a skipped burst costs a full wait.
        time = 0.0f;
    } else if (maxWaitForNextParticle > 0.0f) {
        // A share, not seconds: with a wait of 2 and a frame of 0.5 s this adds 0.25, so four such
        // frames fill it.
        time += GetEngine().GetTime().DeltaTime() / maxWaitForNextParticle;
    } else {
        if (!warnedNoWait_) {
            warnedNoWait_ = true;
            platform::Log::Line("CelebrationParticleSystem on \"" + Object().Name() +
                                "\": maxWaitForNextParticle must be above 0; bursts come every other frame");
        }
        // Full at once, so the next frame can fire; that frame resets it to 0 and the one after
        // lands here again.
        time = 1.0f;
    }

    if (!isDisable) return;
    for (const auto& emitter : particleSystems)
        if (emitter && emitter->Object().ActiveSelf()) return;
    Object().SetActive(false);
}

void CelebrationParticleSystem::Disable() { isDisable = true; }

platform::Ref<platform::ParticleEmitter> CelebrationParticleSystem::GetInactiveParticle() const {
    for (const auto& emitter : particleSystems)
        if (emitter && !emitter->Object().ActiveSelf()) return emitter;
    return {};
}

// Dividing by 2^32 puts u in 0 to just below 1: from -1 to 1, a u of 0.75 gives 0.5.
float CelebrationParticleSystem::RandomBetween(float from, float to) {
    // From the generator's raw output, which the standard fixes exactly (distributions may differ
    // between standard libraries).
    const double u = static_cast<double>(random_()) / 4294967296.0;
    return static_cast<float>(from + (static_cast<double>(to) - from) * u);
}

void CelebrationParticleSystem::PlayParticle() {
    const platform::Ref<platform::ParticleEmitter> emitter = GetInactiveParticle();
    if (!emitter) return;
    emitter->Object().SetActive(true);
    // x is drawn before y, and a skipped burst draws nothing; changing either alters the spots
    // that a given seed produces.
    const float x = RandomBetween(minRandomXRange, maxRandomXRange);
    const float y = RandomBetween(minRandomYRange, maxRandomYRange);
    if (!emitter) return;  // its enable hooks removed it
    emitter->Object().SetLocalPosition({x, y, 0.0f});
    emitter->Play();
}

void CelebrationParticleSystem::Fields(platform::FieldList<CelebrationParticleSystem>& f) {
    f.Add("particleSystems", &CelebrationParticleSystem::particleSystems)
        .Add("maxWaitForNextParticle", &CelebrationParticleSystem::maxWaitForNextParticle)
        .Add("minRandomXRange", &CelebrationParticleSystem::minRandomXRange)
        .Add("maxRandomXRange", &CelebrationParticleSystem::maxRandomXRange)
        .Add("minRandomYRange", &CelebrationParticleSystem::minRandomYRange)
        .Add("maxRandomYRange", &CelebrationParticleSystem::maxRandomYRange);
    f.Message("Disable", &CelebrationParticleSystem::Disable);
}

}  // namespace game
