#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/fx/AnimationClip.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays keyframe clips on its object when a named trigger is set: local scale, local position
// and the alpha of every Tintable component of the object.
//
// Timing: a trigger set during frame F (or between frames F and F+1) starts its clip in the
// first Animator update after frame F; that update shows the clip's time-0 values, and each
// later update adds its frame's delta. In the update that reaches the duration the last keyed
// values are written exactly, and they stay.
class Animator final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultTrigger;  // played on start when set

    // Starts the trigger's clip on the next update, replacing the running one. A trigger without
    // a clip is reported once per name and changes nothing.
    void SetTrigger(const std::string& name);
    bool IsPlaying() const { return playing_; }
    // The trigger of the clip playing, or of the last one played (whose end values hold); "".
    const std::string& CurrentClip() const { return current_; }

    void OnStart() override;
    void OnUpdate() override;

    static void Fields(FieldList<Animator>& f);

private:
    // The clip for a trigger, or null after one line per unknown name.
    const AnimationClip* Find(const std::string& name);
    void Begin(const AnimationClip& clip);
    void Apply(const AnimationClip::Pose& pose);

    std::optional<AnimationClip> running_;  // a copy: the clip list may change while it plays
    std::string current_;
    double elapsed_ = 0.0;
    uint64_t startFrame_ = 0;
    bool playing_ = false;
    std::optional<std::string> pending_;
    uint64_t pendingFrame_ = 0;
    std::set<std::string> reported_;
};

}  // namespace platform
