#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"
#include "ui/UIPulse.h"

namespace game {

// What the gameplay page says when the story can no longer be finished: a short message beside
// the board, and the replay button pulsing until it is pressed. Both go with the level they were
// shown for.
class UIDeadEnd final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIDeadEnd> Instance;

    static constexpr float kPopSeconds = 0.3f;

    platform::Ref<platform::GameObject> message;  // the box, hidden until shown
    platform::Ref<platform::Text> text;
    platform::Ref<UIPulse> replayPulse;

    void OnEnable() override;
    void OnUpdate() override;

    // Shows `words` for the running level `level`; a second call changes the words.
    void Show(const std::string& words, const platform::Ref<platform::GameObject>& level);
    void Hide();
    bool Shown() const;

    static void Fields(platform::FieldList<UIDeadEnd>& f);

private:
    platform::Ref<platform::GameObject> level_;
    platform::TweenHandle pop_;
};

}  // namespace game
