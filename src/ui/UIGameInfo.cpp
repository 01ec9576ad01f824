/*
 * Registers the panel when it is created and lets a bound "Hide" message deactivate its own
 * object.
 */
#include "ui/UIGameInfo.h"

#include "platform/data/FieldList.h"
#include "platform/scene/GameObject.h"

namespace game {

void UIGameInfo::OnCreate() { Instance.Register(*this); }

void UIGameInfo::Hide() { Object().SetActive(false); }

void UIGameInfo::Fields(platform::FieldList<UIGameInfo>& f) { f.Message("Hide", &UIGameInfo::Hide); }

}  // namespace game
