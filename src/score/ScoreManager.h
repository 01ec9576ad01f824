#pragma once

#include <functional>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"

namespace game {

// The running score of the process and the stored best score. Levels here are won or lost, so no
// play event raises the score; the operations stay for scene bindings and the games service.
class ScoreManager final : public platform::Component {
public:
    static inline platform::InstanceSlot<ScoreManager> Instance;
    static inline double score = 0.0;
    static inline bool isCelebrated = false;  // set when a celebration starts; never cleared

    // Where a new best score goes to the leaderboard. The games service sets it; unset, a new best
    // is only stored.
    static inline std::function<void(int)> reportToLeaderboard;

    // The in-game gem display; the character gift page hides it while it is open.
    platform::Ref<platform::GameObject> rubyParent;

    void OnCreate() override;

    // These touch only the score and the stored settings, so they need no instance.
    static void ResetScore();
    // Adds 10 whatever `s` is, and only while a gameplay page is registered.
    static void IncreaseScore(int s);
    static int GetBestScore();
    // Stores and reports the score when it beats the stored best; a new best above 5 is
    // celebrated through `isToCelebrate(true)`.
    static void SetBestScore(const std::function<void(bool)>& isToCelebrate);

    // The celebration has no display of its own in this game.
    void StopCelebration() {}
    void ShowBestScoreCelebration() {}
    void HideBestScoreCelebration() {}
    void SetScoreToGameOverUI() {}

    // Scene bindings by operation name; "IncreaseScore" takes an int.
    static void Fields(platform::FieldList<ScoreManager>& f);

private:
    // Nothing starts these two; they are kept for a celebration display.
    platform::Sequence CelebrateBestScore();
    platform::Sequence HideCelebration();
};

}  // namespace game
