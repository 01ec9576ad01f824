#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace platform {

// An orthographic camera looking at the world's xy plane. The main camera is the first live one
// whose `isMain` is set. orthographicSize is half the visible height in world units
// (9.6 shows the 1920-pixel reference screen at 100 pixels per unit).
class Camera final : public Component {
public:
    float orthographicSize = 9.6f;
    bool isMain = true;

    void OnCreate() override;
    void OnDestroy() override;

    glm::vec2 ScreenToWorld(const glm::vec2& screen, const glm::vec2& screenSize) const;
    glm::vec2 WorldToScreen(const glm::vec2& world, const glm::vec2& screenSize) const;

    // The camera's world centre in the xy plane.
    glm::vec2 Centre() const;

    static void Fields(FieldList<Camera>& f);

private:
    // Pixels per world unit, or 0 when the size or the screen cannot map (logged once).
    float PixelsPerUnit(const glm::vec2& screenSize) const;

    mutable bool warnedBadSize_ = false;
};

}  // namespace platform
