#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"

namespace game {

// The "All stories finished!" page: comes up over the game-over page the first time the stored
// level has passed the last one, and never again (the stored STORIES_FINISHED_SHOWN). Its button
// plays on with random levels; the back key or its X closes it, leaving the game-over page.
class UIStoriesFinished final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIStoriesFinished> Instance;

    platform::Ref<platform::GameObject> page;  // starts inactive

    bool IsShowing() const;
    // Shows the page and stores that it was shown.
    void Show();
    void Close();

    void OnCreate() override;
    void OnUpdate() override;

    // "Close" for its X.
    static void Fields(platform::FieldList<UIStoriesFinished>& f);

private:
    // True on the game-over page, once no page change is under way.
    bool OnGameOverPage() const;
    int LevelCount() const;
};

}  // namespace game
