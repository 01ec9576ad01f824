#include "ui/UIPage.h"

#include <utility>

#include "platform/scene/GameObject.h"

namespace game {

void UIPage::Hide(Callback isFinished) { Object().SendMessage(kDisablingMessage, std::any(std::move(isFinished))); }

UIPage::Callback UIPage::FinishedCallback(const std::string& name, const std::any& argument) {
    if (name != kDisablingMessage) return {};
    if (const Callback* callback = std::any_cast<Callback>(&argument)) return *callback;
    return {};
}

// Once, before the page's first frame, so a page may get ready while the manager already knows it.
void UIPage::OnStart() { Object().SendMessage(kEnableMessage); }

}  // namespace game
