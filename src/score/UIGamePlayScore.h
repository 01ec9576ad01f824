#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The score and best score on the gameplay page.
class UIGamePlayScore final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIGamePlayScore> Instance;

    platform::Ref<platform::Text> currentScoreText;
    platform::Ref<platform::Text> bestScoreText;

    void OnCreate() override;

    // Each writes its text and returns it; with no registered page or no text set, nothing is
    // written and nullptr comes back, so any page may call them.
    static platform::Text* UpdateCurrentScore(double score);
    static platform::Text* UpdateBestScore(int score);

    static void Fields(platform::FieldList<UIGamePlayScore>& f);
};

}  // namespace game
