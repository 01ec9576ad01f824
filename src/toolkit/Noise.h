#pragma once

namespace game {

// Smooth three-dimensional simplex noise, for shakes and wobbles.
class Noise {
public:
    // The noise at a point, mapped from its natural -1..1 to 0..1. The same point always gives
    // the same value.
    static double GetNoise(double x, double y, double z);
};

}  // namespace game
