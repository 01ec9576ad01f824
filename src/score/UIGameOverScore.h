#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The score and best score on the game-over page; each number is written to two texts.
class UIGameOverScore final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIGameOverScore> Instance;

    platform::Ref<platform::Text> currentScoreText;
    platform::Ref<platform::Text> currentScoreText2;
    platform::Ref<platform::Text> bestScoreText;
    platform::Ref<platform::Text> bestScoreText2;

    void OnCreate() override;

    // Each writes both of its texts (those that are set) and returns the first one; with no
    // registered page nothing is written and nullptr comes back, so any page may call them.
    static platform::Text* UpdateCurrentScore(double score);
    // Writes "BEST " and the number.
    static platform::Text* UpdateBestScore(int score);

    static void Fields(platform::FieldList<UIGameOverScore>& f);
};

}  // namespace game
