#pragma once

namespace game {

// The bob of the hint arrows: a triangle wave over 0..0.2 (0.4 s up, 0.4 s down), shared by the
// drop points and the two-sided frames so all arrows on screen move together.
class HintBob {
public:
    HintBob() = delete;

    static float Offset(double timeSinceStart);
};

}  // namespace game
