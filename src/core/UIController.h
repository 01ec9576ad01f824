#pragma once

#include "platform/data/FieldList.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// Holds the celebration effect the game-over page plays; reached through Controller::self.
class UIController final : public platform::Component {
public:
    platform::Ref<platform::ParticleEmitter> confetti;

    static void Fields(platform::FieldList<UIController>& f) { f.Add("confetti", &UIController::confetti); }
};

}  // namespace game
