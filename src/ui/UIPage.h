#pragma once

#include <any>
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace game {

// The marker every live page carries. The page manager asks a page to go through it; the page's
// own component answers "OnUIDisabling" by calling the callback it carries with true once the
// page may go. It has no data.
class UIPage final : public platform::Component {
public:
    using Callback = std::function<void(bool)>;

    // The named messages between the manager and a page's own component.
    static constexpr const char* kDisablingMessage = "OnUIDisabling";
    static constexpr const char* kEnableMessage = "OnUIEnable";

    // Tells the page's components that the page is about to go; no receiver is required.
    void Hide(Callback isFinished);

    // The "OnUIDisabling" handler of a page that may go at once:
    // `f.Message<UIPage::Callback>(UIPage::kDisablingMessage, &UIPage::FinishAtOnce);`
    static void FinishAtOnce(platform::Component& page, const Callback& isFinished);

    void OnStart() override;
};

}  // namespace game
