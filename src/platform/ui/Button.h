#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/data/SceneEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

// A pressable area: the graphic on its object (usually an Image) is what takes the press. A click
// is a press on the button released while still over it, with no scroll drag in between. Scene data
// binds a click to a handler with `target` + `message` (sent with SendMessage, with `argument` as
// a string when it is not empty: a number, a name), and to further messages after it with
// `alsoSend`; code adds listeners.
//
// While the pointer holds it, a button looks pressed: its drawing and its children's darken and
// shrink about its centre. Leaving it or letting go springs it back with a short overshoot. The
// look is drawing only: the layout and the area that takes presses stay where they are, so a
// release at the very edge still clicks.
class Button final : public Component {
public:
    static constexpr float kPressedScale = 0.92f;  // the drawn size while held
    static constexpr float kPressedShade = 0.8f;   // the colour's brightness while held
    static constexpr float kSpringSeconds = 0.2f;  // back to rest after a release

    ~Button() override { spring_.Kill(); }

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

    // The UI calls this as the pointer holds the button and stops holding it (lifts, leaves it,
    // turns into a drag). Held shows the pressed look at once; not held springs back.
    void SetHeld(bool held);
    bool Held() const { return held_; }
    // 0 at rest, 1 fully pressed; dips below 0 as it springs back past rest.
    float PressAmount() const { return press_; }
    // The drawing's scale and brightness for the current press amount.
    float DrawnScale() const { return 1.0f - (1.0f - kPressedScale) * press_; }
    float DrawnShade() const;

    void OnStart() override;
    void OnDisable() override;

    static void Fields(FieldList<Button>& f);

private:
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;
    float press_ = 0.0f;
    TweenHandle spring_;
};

}  // namespace platform
