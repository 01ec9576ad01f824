/*
 * Maps between screen pixels and world units for an orthographic view, and claims the engine's
 * main camera slot when isMain is set at creation. Both mappings take their scale from
 * PixelsPerUnit, where 0 means no usable scale, and treat Centre() as the world point in the
 * middle of the screen, so with a usable scale they undo each other.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <sstream>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

void Camera::OnCreate() {
    if (!isMain) return;
    InstanceSlot<Camera>& slot = GetEngine().MainCameraSlot();
    if (!slot.Register(*this))
        Log::Line("Camera on \"" + Object().Name() + "\" is marked main, but the camera on \"" + slot->Object().Name() +
                  "\" already is; it stays a secondary camera");
}

// isMain may have changed since OnCreate, so it is not consulted here.
void Camera::OnDestroy() { GetEngine().MainCameraSlot().Clear(*this); }

glm::vec2 Camera::Centre() const { return glm::vec2(Object().Position()); }

float Camera::PixelsPerUnit(const glm::vec2& screenSize) const {
    const bool valid = std::isfinite(orthographicSize) && orthographicSize > 0.0f && std::isfinite(screenSize.y) &&
                       screenSize.y > 0.0f;
    if (valid) return screenSize.y / (2.0f * orthographicSize);
    // The flag is not reset, so a camera logs this once even if its size recovers and fails again.
    if (!warnedBadSize_) {
        std::ostringstream text;
        text << "Camera on \"" << Object().Name() << "\" cannot map the screen (orthographic size " << orthographicSize
             << ", screen height " << screenSize.y << "); every point maps to its centre";
        Log::Line(text.str());
        warnedBadSize_ = true;
    }
    return 0.0f;
}

glm::vec2 Camera::ScreenToWorld(const glm::vec2& screen, const glm::vec2& screenSize) const {
    const float ppu = PixelsPerUnit(screenSize);
    if (ppu == 0.0f) return Centre();
    // At size 9.6 on a 1080x1920 screen the scale is 100, so with the camera at the origin (640,
    // 860) gives world (1, 1).
    const glm::vec2 half = screenSize * 0.5f;
    // Screen y grows downward, world y upward.
    return Centre() + glm::vec2((screen.x - half.x) / ppu, -(screen.y - half.y) / ppu);
}

glm::vec2 Camera::WorldToScreen(const glm::vec2& world, const glm::vec2& screenSize) const {
    const float ppu = PixelsPerUnit(screenSize);
    const glm::vec2 half = screenSize * 0.5f;
    if (ppu == 0.0f) return half;
    const glm::vec2 d = (world - Centre()) * ppu;
    return {half.x + d.x, half.y - d.y};
}

void Camera::Fields(FieldList<Camera>& f) {
    f.Add("orthographicSize", &Camera::orthographicSize).Add("isMain", &Camera::isMain);
}

}  // namespace platform
