#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// This frame's primary pointer (first mouse button or first finger) and keys. Events arrive
// through the Inject calls (window events, automation scripts, tests) and take effect at the
// start of the next frame.
class Input {
public:
    // Screen position in pixels of the screen the engine draws (origin top-left).
    glm::vec2 PointerPosition() const;
    // Where this frame's press went down; differs from PointerPosition when the pointer moved or
    // was released within the same frame.
    glm::vec2 PointerPressPosition() const;
    bool PointerPressedThisFrame() const;
    bool PointerReleasedThisFrame() const;
    bool PointerHeld() const;
    // Key names as the window reports them ("Escape", "C", "Space"); compared without case.
    bool KeyDown(std::string_view keyName) const;

    void InjectPointerDown(const glm::vec2& screen);
    void InjectPointerMove(const glm::vec2& screen);
    void InjectPointerUp(const glm::vec2& screen);
    void InjectKeyDown(std::string keyName);

    // Engine side: applies the queued events to this frame's state.
    void BeginFrame();

private:
    struct Event {
        enum class Kind { Down, Move, Up, Key } kind;
        glm::vec2 position{0.0f};
        std::string key;
    };
    std::vector<Event> queued_;
    glm::vec2 position_{0.0f};
    glm::vec2 pressPosition_{0.0f};
    bool pressed_ = false;
    bool released_ = false;
    bool held_ = false;
    std::vector<std::string> keys_;
};

}  // namespace platform
