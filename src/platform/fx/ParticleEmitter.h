#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/Color.h"
#include "platform/render/WorldGraphic.h"

namespace platform {

// Bursts of particles (sparkles, confetti, dust). Particles are born at the emitter's world
// position and then live in world space, on their own: each flies at `speed` in a random
// direction (all round, or within `spreadDegrees` around `direction`), falls with `gravity`, and
// fades out over the last 30% of its `lifetime`. Randomness comes from `seed` alone, so a run
// is the same every time.
//
// Each particle may also differ from the others: the spreads (0..1) take up to that share off its
// speed, size and lifetime; it takes its colour from `palette` when there is one; it is born
// anywhere in a box of half-size `originSpread` around the emitter; and with `spinDegrees` it starts
// at a random angle and turns at up to that many degrees a second either way. With the defaults
// every particle is alike.
//
// Timing: particles born during frame F (or between frames F and F+1) age from frame F+1 on,
// by each frame's delta, and die in the frame their age reaches the lifetime.
class ParticleEmitter final : public WorldGraphic {
public:
    static constexpr int kMaxBurst = 10000;

    int burstCount = 10;
    float lifetime = 1.0f;        // seconds
    float speed = 2.0f;           // world units per second
    float spreadDegrees = 360.0f; // 360: every direction
    glm::vec2 direction{0.0f, 1.0f};
    float gravity = 0.0f;         // world units per second squared, downwards
    Color startColor{};
    float size = 0.1f;            // world units, edge of the square
    AssetPath sprite;             // empty: plain squares in the particle's colour
    bool playOnAwake = true;      // a burst on the first update after each enable
    bool loop = false;            // another burst every `interval` seconds until Stop
    float interval = 1.0f;
    int seed = 0;
    float speedSpread = 0.0f;
    float sizeSpread = 0.0f;
    float lifetimeSpread = 0.0f;
    std::vector<Color> palette;
    glm::vec2 originSpread{0.0f, 0.0f};
    float spinDegrees = 0.0f;

    // A burst now, and (when looping) the start of the repeats.
    void Play();
    // No more bursts; living particles play out.
    void Stop();
    // Not looping, no burst waiting for the first update after an enable (playOnAwake), and
    // every particle has died.
    bool IsStopped() const;
    size_t ParticleCount() const { return particles_.size(); }

    // The colour of particles born from now on; living ones keep theirs.
    Color StartColor() const { return startColor; }
    void SetStartColor(const Color& color) { startColor = color; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(DrawContext& context) override;

    static void Fields(FieldList<ParticleEmitter>& f);

private:
    struct Particle {
        glm::vec2 origin;
        glm::vec2 velocity;
        Color color;
        double age;
        uint64_t bornFrame;
        float size;
        double life;
        float angle;  // degrees at birth
        float spin;   // degrees a second
    };

public:
    // What a particle is now, for tests and tools: where, how big, its colour and angle.
    struct Look {
        glm::vec2 position;
        float size;
        Color color;
        float angle;
        double life;
    };
    std::vector<Look> Particles() const;

private:
    enum Warning : unsigned { kBadLifetime = 1, kBigBurst = 2, kBadInterval = 4, kNoDirection = 8 };

    void Burst();
    double Random01();
    void Warn(Warning which, const std::string& text);
    uint64_t Frame() const;

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool seeded_ = false;
    int seededWith_ = 0;
    bool playing_ = false;     // Play was called and Stop was not since
    uint64_t playFrame_ = 0;
    double sinceBurst_ = 0.0;
    bool awakePending_ = false;
    unsigned warned_ = 0;
};

}  // namespace platform
