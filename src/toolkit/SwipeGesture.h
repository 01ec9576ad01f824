#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "shop/ShopEvent.h"

namespace game {

// Recognises a quick straight stroke of the primary pointer and reports it as "up", "down",
// "left" or "right", with a turn for what it steers (swipeRotation) and one for a player figure
// (playerRotateDirection), both Euler angles in degrees. Positions are measured with y growing
// upwards, so "up" is towards the top of the screen. With no listener it does nothing at all.
class SwipeGesture final : public platform::Component {
public:
    using Swipe = ShopEvent<const std::string& /*swipeDirection*/, const glm::vec3& /*swipeRotation*/,
                            const glm::vec3& /*playerRotateDirection*/>;
    // Shared by every SwipeGesture: two active components each report the same stroke.
    static inline Swipe OnSwipe;

    void OnUpdate() override;

private:
    void CheckSwipe(double velocity, const glm::dvec2& stroke) const;
    // The pointer's position with y counted up from the bottom of the screen.
    glm::vec2 ScreenPosition(const glm::vec2& pointer) const;

    // A release with no press seen measures from here: the corner, at time 0.
    glm::vec2 startPos{0.0f};
    glm::vec2 endPos{0.0f};
    double startTime = 0.0;
    float minVelocity = 500.0f;     // pixels per second the stroke must exceed
    float minSwipeDistance = 20.0f;  // pixels the stroke must exceed
    glm::vec2 mXAxis{1.0f, 0.0f};
    glm::vec2 mYAxis{0.0f, 1.0f};
    float angleRange = 45.0f;  // half-width of each direction's cone, degrees
};

}  // namespace game
