#pragma once

#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// Several emitters played as one effect: each enable starts them all, in order, and once every
// one has stopped the object switches itself off. A pooled effect thus plays again each time it
// is taken and returns to its pool when its last particle is gone.
class ParticleEffects final : public platform::Component {
public:
    std::vector<platform::Ref<platform::ParticleEmitter>> ps;

    void OnEnable() override;
    void OnUpdate() override;

    static void Fields(platform::FieldList<ParticleEffects>& f);

private:
    bool isToDisable = false;
    // Emitters on objects below this one are switched on only after it, so they are started in
    // the first update instead, unless they have begun on their own by then.
    std::vector<platform::Ref<platform::ParticleEmitter>> waiting_;
};

}  // namespace game
