#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/data/SceneEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

// A pressable area: the graphic on its object (usually an Image) is what takes the press. A click
// is a press on the button released while still over it, with no scroll drag in between. Scene data
// binds a click to a handler with `target` + `message` (sent with SendMessage, with `argument` as
// a string when it is not empty: a number, a name), and to further messages after it with
// `alsoSend`; code adds listeners.
class Button final : public Component {
public:
    bool interactable = true;
    Ref<GameObject> target;
    std::string message;
    std::string argument;
    SceneEvent alsoSend;  // sent after the bound message, in order
    std::function<void()> onClick;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    // Whether a click would be taken now: active, enabled and interactable.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    // What a click does: onClick, the listeners in the order added, the bound message, then
    // `alsoSend`. A handler may disable or remove the button; what follows it then does not run.
    void Click();

    void OnStart() override;

    static void Fields(FieldList<Button>& f);

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
