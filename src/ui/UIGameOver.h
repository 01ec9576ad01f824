#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The game-over page of a won level: its title, its finish picture and a burst of confetti.
class UIGameOver final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIGameOver> Instance;

    platform::Ref<platform::GameObject> nextButton;
    platform::Ref<platform::GameObject> retryButton;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Image> image;

    void ShowGameOverMenu() {}
    void ResetAdservice() {}

    void OnCreate() override;
    void OnStart() override;

    // Answers "OnUIDisabling" at once.
    static void Fields(platform::FieldList<UIGameOver>& f);

private:
    platform::Sequence PlayConfetti();
};

}  // namespace game
