#pragma once

namespace platform {

class Engine;

// The drawing step of the engine's frame, provided by a program that shows the game (a window).
// A headless engine has none and draws nothing. The engine calls Draw once per frame, after the
// sequences and tweens have run and before the end of the frame, so EndOfFrame waiters always
// see a frame that has been drawn.
class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual void Draw(Engine& engine) = 0;
};

}  // namespace platform
