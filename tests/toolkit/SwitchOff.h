#pragma once

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace testsupport {

// Runs frames until the object has switched itself off: the number of the frame that did it,
// counted from 1, or 0 when it is still on after `limit` frames.
inline int FrameSwitchedOff(platform::Engine& engine, const platform::GameObject& object, int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
        engine.RunFrame();
        if (!object.ActiveSelf()) return frame;
    }
    return 0;
}

}  // namespace testsupport
