#include "ui/UiGameComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/UI.h"
#include "ui/UIPage.h"

namespace game {

void RegisterUiGameComponents(platform::ComponentRegistry& registry) {
    registry.Register<UI>("UI");
    registry.Register<UIPage>("UIPage");
}

}  // namespace game
