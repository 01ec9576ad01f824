#include "ui/UIPage.h"

#include <utility>

#include "platform/scene/GameObject.h"

namespace game {

void UIPage::Hide(Callback isFinished) { Object().SendMessage(kDisablingMessage, std::any(std::move(isFinished))); }

void UIPage::FinishAtOnce(platform::Component& /*page*/, const Callback& isFinished) {
    if (isFinished) isFinished(true);
}

// Once, before the page's first frame, so a page may get ready while the manager already knows it.
void UIPage::OnStart() { Object().SendMessage(kEnableMessage); }

}  // namespace game
