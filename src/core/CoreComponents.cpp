/*
 * Ties each core component type to the name that scene data uses for it, so changing one of these
 * strings breaks the scenes that still hold the old name.
 */
#include "core/CoreComponents.h"

#include "core/Controller.h"
#include "core/GameController.h"
#include "core/ImageList.h"
#include "core/LevelController.h"
#include "core/UIController.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

void RegisterCoreComponents(platform::ComponentRegistry& registry) {
    registry.Register<Controller>("Controller");
    registry.Register<GameController>("GameController");
    registry.Register<UIController>("UIController");
    registry.Register<LevelController>("LevelController");
    registry.Register<ImageList>("ImageList");
}

}  // namespace game
