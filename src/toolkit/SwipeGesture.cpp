#include "toolkit/SwipeGesture.h"

#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace game {

namespace {

// Whether the stroke lies within `halfWidth` degrees of the axis. Taken as cos(angle) > cos(halfWidth)
// in squares, without an arc cosine: acos of a rounded unit vector lands a hair to either side of
// 45 degrees, while here a stroke exactly on a diagonal (whole pixels) is exactly on the edge and
// so in neither cone.
bool WithinCone(const glm::dvec2& stroke, const glm::dvec2& axis, double halfWidth) {
    const double along = glm::dot(stroke, axis);
    if (along <= 0.0) return false;
    // cos² from the double angle, which gives 0.5 exactly for 45 degrees.
    const double cosSquared = (1.0 + std::cos(glm::radians(2.0 * halfWidth))) / 2.0;
    return along * along > glm::dot(stroke, stroke) * glm::dot(axis, axis) * cosSquared;
}

}  // namespace

void SwipeGesture::OnUpdate() {
    if (OnSwipe.HandlerCount() == 0) return;
    const platform::Input& input = GetEngine().GetInput();
    const double now = GetEngine().GetTime().TimeSinceStart();
    if (input.PointerPressedThisFrame()) {
        // A release in the same frame is part of the press: the stroke has no length yet.
        startPos = ScreenPosition(input.PointerPressPosition());
        startTime = now;
        return;
    }
    if (!input.PointerReleasedThisFrame()) return;
    endPos = ScreenPosition(input.PointerPosition());
    const glm::dvec2 stroke = glm::dvec2(endPos) - glm::dvec2(startPos);
    const double elapsed = now - startTime;
    // Time stands still between a press and a later release only under a time scale of 0; such
    // a stroke counts as infinitely fast rather than dividing by zero.
    const double velocity = elapsed > 0.0 ? glm::length(stroke) / elapsed : std::numeric_limits<double>::infinity();
    CheckSwipe(velocity, stroke);
}

void SwipeGesture::CheckSwipe(double velocity, const glm::dvec2& stroke) const {
    if (!(velocity > minVelocity) || !(glm::length(stroke) > minSwipeDistance)) return;
    const glm::dvec2 x(mXAxis);
    const glm::dvec2 y(mYAxis);
    if (WithinCone(stroke, x, angleRange))
        OnSwipe.Raise("right", {0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, -90.0f});
    else if (WithinCone(stroke, -x, angleRange))
        OnSwipe.Raise("left", {0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 90.0f});
    else if (WithinCone(stroke, y, angleRange))
        OnSwipe.Raise("up", {90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    else if (WithinCone(stroke, -y, angleRange))
        OnSwipe.Raise("down", {-90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 180.0f});
    // Anything else lies exactly on a diagonal and belongs to no direction.
}

glm::vec2 SwipeGesture::ScreenPosition(const glm::vec2& pointer) const {
    return {pointer.x, GetEngine().ScreenSize().y - pointer.y};
}

}  // namespace game
