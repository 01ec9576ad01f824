#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"

namespace game {

// The gameplay page: raises the play flag and pops the level's title in.
class UIGamePlay final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIGamePlay> Instance;

    platform::Ref<platform::Text> title;

    void GoToGameOver();

    void OnEnable() override;
    void OnStart() override;

    // Answers "OnUIDisabling" at once, so leaving play is never held up; "GoToGameOver" binds.
    static void Fields(platform::FieldList<UIGamePlay>& f);

private:
    platform::Sequence ShowTitle();
};

}  // namespace game
