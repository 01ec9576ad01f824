#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"

namespace game {

class GameController;
class LevelController;
class PlayerController;
class UIController;

// The scene's registry of its four controllers; every other component reaches them through
// Controller::self. The references are set in the scene data.
class Controller final : public platform::Component {
public:
    // The first live Controller of the scene; a later one does not replace it.
    static platform::InstanceSlot<Controller> self;

    platform::Ref<GameController> gameController;
    platform::Ref<UIController> uiController;
    platform::Ref<LevelController> levelController;
    platform::Ref<PlayerController> playerController;

    void OnCreate() override;

    static void Fields(platform::FieldList<Controller>& f);
};

}  // namespace game
