#include "board/PointPopUpView.h"

#include "platform/scene/GameObject.h"

namespace game {

void PointPopUpView::Disable() { Object().SetActive(false); }

void PointPopUpView::OnMessage(const std::string& name, const std::any& /*argument*/) {
    if (name == "Disable") Disable();
}

}  // namespace game
