#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

// Draws the eye to a button: while playing, its scale swells and settles again and again, until
// the button is pressed or Stop is called; then it is back at its own size.
class UIPulse final : public platform::Component {
public:
    static constexpr float kPeriodSeconds = 0.8f;
    static constexpr float kGrowth = 0.15f;  // the widest swell, a share of the button's own size

    void Play();
    void Stop();
    bool Playing() const { return playing_; }

    // How much larger than its own size the button is `elapsed` seconds into a pulse.
    static float Swell(float elapsed);

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
    glm::vec3 rest_{1.0f};
};

}  // namespace game
