#include "toolkit/Noise.h"

#include <array>
#include <cmath>

namespace game {

namespace {

constexpr double kSkew = 1.0 / 3.0;
constexpr double kUnskew = 1.0 / 6.0;

// The midpoints of the cube's twelve edges.
constexpr int kGradients[12][3] = {
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1},
    {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1},
};

// Ken Perlin's reference permutation.
constexpr std::array<int, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180,
};

// The table twice over, so that sums of two entries and a cell index need no wrapping.
constexpr std::array<int, 512> kDoubled = [] {
    std::array<int, 512> out{};
    for (int i = 0; i < 512; ++i) out[i] = kPermutation[i & 255];
    return out;
}();

// One corner's share: falls off to nothing at a squared distance of 0.6.
double Corner(int gradient, double x, double y, double z) {
    double falloff = 0.6 - x * x - y * y - z * z;
    if (falloff <= 0.0) return 0.0;
    falloff *= falloff;
    const int* g = kGradients[gradient];
    return falloff * falloff * (g[0] * x + g[1] * y + g[2] * z);
}

}  // namespace

double Noise::GetNoise(double x, double y, double z) {
    // The skewed cell that holds the point, and the point's offset from its first corner.
    const double s = (x + y + z) * kSkew;
    // Points that are not numbers, or too far out to index a cell, read as the neutral middle.
    constexpr double kLimit = 1 << 30;
    if (!(std::abs(x + s) < kLimit && std::abs(y + s) < kLimit && std::abs(z + s) < kLimit)) return 0.5;
    const int i = static_cast<int>(std::floor(x + s));
    const int j = static_cast<int>(std::floor(y + s));
    const int k = static_cast<int>(std::floor(z + s));
    const double t = (i + j + k) * kUnskew;
    const double x0 = x - (i - t);
    const double y0 = y - (j - t);
    const double z0 = z - (k - t);

    // Which of the cell's six simplices: step along the axes in falling order of the offset.
    int i1, j1, k1, i2, j2, k2;
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }

    const int ii = i & 255;
    const int jj = j & 255;
    const int kk = k & 255;
    auto gradient = [&](int di, int dj, int dk) {
        return kDoubled[ii + di + kDoubled[jj + dj + kDoubled[kk + dk]]] % 12;
    };

    const double sum =
        Corner(gradient(0, 0, 0), x0, y0, z0) +
        Corner(gradient(i1, j1, k1), x0 - i1 + kUnskew, y0 - j1 + kUnskew, z0 - k1 + kUnskew) +
        Corner(gradient(i2, j2, k2), x0 - i2 + 2.0 * kUnskew, y0 - j2 + 2.0 * kUnskew, z0 - k2 + 2.0 * kUnskew) +
        Corner(gradient(1, 1, 1), x0 - 1.0 + 3.0 * kUnskew, y0 - 1.0 + 3.0 * kUnskew, z0 - 1.0 + 3.0 * kUnskew);
    return (32.0 * sum + 1.0) / 2.0;
}

}  // namespace game
