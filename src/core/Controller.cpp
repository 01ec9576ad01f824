#include "core/Controller.h"

#include "core/LevelController.h"
#include "core/UIController.h"

namespace game {

platform::InstanceSlot<Controller> Controller::self;

void Controller::OnCreate() { self.Register(*this); }

void Controller::Fields(platform::FieldList<Controller>& f) {
    // Scene data can set only references whose classes are complete here; gameController and
    // playerController join this list together with GameController and PlayerController.
    f.Add("uiController", &Controller::uiController).Add("levelController", &Controller::levelController);
}

}  // namespace game
