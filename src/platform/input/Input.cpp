/*
 * Queues injected pointer and key events, then replays them in arrival order when BeginFrame runs,
 * which sets the state the getters read. Press, release and key state last one frame, while the
 * position and the held flag carry over until another event changes them.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// The four-iterator std::equal also compares lengths, so "Esc" does not match "Escape". The cast
// matters because tolower is undefined for negative char values.
bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

glm::vec2 Input::PointerPosition() const { return position_; }

glm::vec2 Input::PointerPressPosition() const { return pressed_ ? pressPosition_ : position_; }

bool Input::PointerPressedThisFrame() const { return pressed_; }

bool Input::PointerReleasedThisFrame() const { return released_; }

bool Input::PointerHeld() const { return held_; }

bool Input::KeyDown(std::string_view keyName) const {
    return std::any_of(keys_.begin(), keys_.end(), [keyName](const std::string& k) { return SameKey(k, keyName); });
}

void Input::InjectPointerDown(const glm::vec2& screen) { queued_.push_back({Event::Kind::Down, screen, {}}); }

void Input::InjectPointerMove(const glm::vec2& screen) { queued_.push_back({Event::Kind::Move, screen, {}}); }

void Input::InjectPointerUp(const glm::vec2& screen) { queued_.push_back({Event::Kind::Up, screen, {}}); }

void Input::InjectKeyDown(std::string keyName) { queued_.push_back({Event::Kind::Key, {}, std::move(keyName)}); }

void Input::BeginFrame() {
    pressed_ = false;
    released_ = false;
    keys_.clear();
    std::vector<Event> events;
    // Taking the whole queue leaves queued_ empty, so later injections wait for the next frame.
    events.swap(queued_);
    for (Event& e : events) {
        switch (e.kind) {
            case Event::Kind::Down:
                pressPosition_ = e.position;
                pressed_ = true;
                // Order within a batch decides this flag: Down then Up ends with held_ false, Up
                // then Down with held_ true, though pressed_ and released_ are both set either
                // way.
                held_ = true;
                position_ = e.position;
                break;
            case Event::Kind::Move:
                position_ = e.position;
                break;
            case Event::Kind::Up:
                released_ = true;
                held_ = false;
                position_ = e.position;
                break;
            case Event::Kind::Key:
                keys_.push_back(std::move(e.key));
                break;
        }
    }
}

}  // namespace platform
