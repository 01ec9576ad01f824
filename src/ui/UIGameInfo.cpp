#include "ui/UIGameInfo.h"

#include "platform/scene/GameObject.h"

namespace game {

void UIGameInfo::OnCreate() { Instance.Register(*this); }

void UIGameInfo::Hide() { Object().SetActive(false); }

void UIGameInfo::OnMessage(const std::string& name, const std::any&) {
    if (name == "Hide") Hide();
}

}  // namespace game
