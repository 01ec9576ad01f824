#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

class GameObject;
class ValueTween;

// Value tweens played one after another on one timeline: each step starts in the frame the one
// before it ends, with the time left over from that frame. A step reads its start value when
// its turn comes. A step whose target has gone, or that was killed, is skipped.
class TweenChain final : public Tween {
public:
    // False (with a log line) when the step cannot join: it already runs on its own, has
    // finished, belongs to a sequence, or this sequence has finished.
    bool Append(const std::shared_ptr<ValueTween>& step);

    // Kills this sequence and every step that has not had its turn or is running.
    void Kill() override;
    // Kills the remaining steps on this object; the sequence itself goes on with the others.
    int KillOn(const GameObject& object) override;

    void Dispose() override;

protected:
    void Run(double seconds) override;

private:
    std::vector<std::shared_ptr<ValueTween>> steps_;
    size_t cursor_ = 0;         // the step whose turn it is
    bool cursorStarted_ = false;  // that step has read its start value
};

}  // namespace platform
