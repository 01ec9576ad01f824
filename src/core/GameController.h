#pragma once

#include <string>

#include "core/CoreKeys.h"
#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"

namespace game {

// The game flow of one run of the game scene: start on the menu or straight into play, play a
// level, and the won level's wait before the game-over page.
class GameController final : public platform::Component {
public:
    // Stored under "HAS_TUTORIAL_SHOWN"; initial is stored as -1, the others as their value.
    enum class TutorialState { initial = 0, waxRoller = 1, waxPull = 2, shave = 3, allDone = 4 };

    std::string hasTutorialShown = CoreKeys::HAS_TUTORIAL_SHOWN;

    void OnStart() override;
    void OnQuit() override;

    void DoPlay();
    void DoGameOver();
    void DoReplay();
    void DoRevive();
    void DoPause() {}  // the back key does nothing during play
    void DoReset();
    void DestroyGO(const platform::Ref<platform::GameObject>& go);
    void SetLastAdvShowTime();
    TutorialState GetTutorialState() const;
    void SetTutorialState(TutorialState tState);

    // Scene bindings by operation name; "DestroyGO" takes a Ref<GameObject>.
    static void Fields(platform::FieldList<GameController>& f);

private:
    platform::Sequence GameLoadLevel();
    platform::Sequence IE_GameOver();
};

}  // namespace game
