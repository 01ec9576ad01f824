/*
 * Puts the component into the static slot as it is created, and lists its four references by name
 * so that the scene data can fill them.
 */
#include "core/Controller.h"

#include "board/PlayerController.h"
#include "core/GameController.h"
#include "core/LevelController.h"
#include "core/UIController.h"
#include "platform/data/FieldList.h"

namespace game {

platform::InstanceSlot<Controller> Controller::self;

void Controller::OnCreate() { self.Register(*this); }

void Controller::Fields(platform::FieldList<Controller>& f) {
    f.Add("gameController", &Controller::gameController)
        .Add("uiController", &Controller::uiController)
        .Add("levelController", &Controller::levelController)
        .Add("playerController", &Controller::playerController);
}

}  // namespace game
