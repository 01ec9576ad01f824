#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/data/SceneEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace game {

// The video offer panel: a countdown bar that drains in 8 seconds while the video plays, a skip
// button that shows part-way, and `onClosed` once the bar is empty or the panel is closed (the
// scene pays the reward there). Each time the panel is switched on it starts again from full.
class UIVideoOffer final : public platform::Component {
public:
    static constexpr float kDrainPerSecond = 0.125f;  // the whole bar in 8 s
    static constexpr float kSkipBelow = 0.6f;         // the skip button shows after 3.2 s

    float deltaTime = 1.0f;  // the part of the countdown still to run, 1 at the start
    platform::Ref<platform::Image> fillImage;
    platform::Ref<platform::GameObject> skipButton;
    platform::SceneEvent onVideoStarted;
    platform::SceneEvent onVideoFinished;
    platform::SceneEvent onVideoNotFinished;
    platform::SceneEvent onClosed;
    bool isRunning = true;

    void OnEnable() override;
    void OnUpdate() override;

    // Ends the run early and raises onClosed; a run already over raises nothing again.
    void Close();

    // Scene binding: "Close".
    static void Fields(platform::FieldList<UIVideoOffer>& f);

private:
    void Finish();
};

}  // namespace game
