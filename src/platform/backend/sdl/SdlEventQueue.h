#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

// Posts pointer events to SDL's queue the way the window system delivers them, so that window
// tests drive the real path from an SDL event to the engine's input: the next PumpEvents of a
// window reads them as it reads a real mouse or finger.
enum class PointerPhase { Down, Move, Up };

// The left mouse button at a window pixel.
void PostMouseEvent(PointerPhase phase, glm::vec2 windowPixel);
// Finger `finger` of a touch screen at a point given in fractions of the window (0..1).
void PostTouchEvent(PointerPhase phase, glm::vec2 fraction, int64_t finger);

}  // namespace platform
