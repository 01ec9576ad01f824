#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {
class Engine;
}

namespace game {

// The bridge between the game and the platform's share sheet (the engine's `share` slot). Sharing
// a screenshot waits for the end of the frame, so the picture is the frame the player has just
// seen, at the screen's pixel size; the component lives on a short-lived object of its own for that
// one frame and removes it when done.
class ShareAPI final : public platform::Component {
public:
    // A 24-bit RGB picture, rows top to bottom.
    struct Picture {
        glm::ivec2 size{0, 0};
        std::vector<uint8_t> rgb;
    };
    // What the last share ended in, for the player's message and for automation.
    struct Outcome {
        bool done = false;  // a share has ended since the start (or the last Reset)
        bool ok = false;
        std::string shown;  // what the platform told the player
        std::string error;
    };

    // Takes the picture of the screen once this frame has been drawn and shares it with `title`
    // and `message`; the player is then told the outcome (the game's three-second message).
    static void ShareScreenshot(platform::Engine& engine, const std::string& title, const std::string& message);
    // Encodes `picture` as PNG, then standard Base64, and hands title, message and that text, in this
    // order, to the platform's share sheet. The handle on the sheet is let go after the call, also
    // when it fails; false with `error` set on any failure.
    static bool ShareImage(platform::Engine& engine, const std::string& title, const std::string& message,
                           const Picture& picture, std::string& shown, std::string& error);

    static const Outcome& Last();
    static void Reset();

    ShareAPI(std::string title, std::string message) : title_(std::move(title)), message_(std::move(message)) {}

private:
    platform::Sequence Sharing();
    void Finish(bool ok, const std::string& shown, const std::string& error);

    static Outcome last_;
    std::string title_;
    std::string message_;
};

}  // namespace game
