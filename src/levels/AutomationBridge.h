#pragma once

#include "platform/scene/Component.h"

namespace game {

class StoryScript;

// Tells automation scripts where the running level's tray pieces and drop points are on screen,
// and adds the page and the story frames to `dump` lines. Lives on a scene-wide object.
class AutomationBridge final : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The running level's script, or null.
    static StoryScript* RunningLevel();
};

}  // namespace game
