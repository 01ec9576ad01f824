/*
 * Builds SDL events by hand and pushes them onto the queue, which copies them, so the local event
 * may go out of scope. Mouse positions are window coordinates and touch positions are fractions of
 * the window.
 */
#include "platform/backend/sdl/SdlEventQueue.h"

#include <SDL.h>

namespace platform {

void PostMouseEvent(PointerPhase phase, glm::vec2 windowPixel) {
    SDL_Event event{};
    // The cast drops the fraction: 10.9 becomes 10.
    const auto x = static_cast<Sint32>(windowPixel.x);
    const auto y = static_cast<Sint32>(windowPixel.y);
    if (phase == PointerPhase::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // The zeroed event leaves `which` at 0, which is not SDL's touch-mouse id, so the window
        // takes it as a real mouse.
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void PostTouchEvent(PointerPhase phase, glm::vec2 fraction, int64_t finger) {
    SDL_Event event{};
    event.type = phase == PointerPhase::Down ? SDL_FINGERDOWN : phase == PointerPhase::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    event.tfinger.touchId = 1;  // any real touch device, not SDL's mouse stand-in
    event.tfinger.fingerId = finger;
    event.tfinger.x = fraction.x;
    event.tfinger.y = fraction.y;
    SDL_PushEvent(&event);
}

}  // namespace platform
