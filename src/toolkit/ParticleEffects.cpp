/*
 * Starts a group of emitters on enable, holds back those not yet active until the next update, and
 * switches the object off once none is running.
 */
#include "toolkit/ParticleEffects.h"

#include "platform/data/FieldList.h"
#include "platform/scene/GameObject.h"

namespace game {

void ParticleEffects::OnEnable() {
    waiting_.clear();
    for (const auto& emitter : ps) {
        if (!emitter) continue;
        if (emitter->IsActiveAndEnabled())
            emitter->Play();
        else
            waiting_.push_back(emitter);
    }
}

void ParticleEffects::OnUpdate() {
    // This must precede the check below, where emitters still waiting would count as stopped.
    for (const auto& emitter : waiting_)
        if (emitter && emitter->IsStopped()) emitter->Play();
    waiting_.clear();

    // Empty references don't count, so a list without live emitters switches the object off at
    // once.
    isToDisable = true;
    for (const auto& emitter : ps)
        if (emitter && !emitter->IsStopped()) isToDisable = false;
    if (isToDisable) Object().SetActive(false);
}

void ParticleEffects::Fields(platform::FieldList<ParticleEffects>& f) { f.Add("ps", &ParticleEffects::ps); }

}  // namespace game
