/*
 * Makes, ages and draws bursts of square particles. Play emits a burst at once; OnUpdate then ages
 * the particles, removes the expired ones and, when looping, emits further bursts on the interval.
 * A particle stores only its birth state and age, so Particles and Draw each compute its position
 * and angle from those with the same formula, which must be kept in step. Random draws come from
 * one seeded generator, and their order decides what a seed looks like.
 */
#include "platform/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace platform {

namespace {

// Particles fade out over this last share of their life.
constexpr double kFadeShare = 0.3;

}  // namespace

uint64_t ParticleEmitter::Frame() const { return GetEngine().GetTime().FrameCount(); }

// Each warning is one bit in warned_, so a kind is logged once per emitter, even if the setting is
// corrected and broken again.
void ParticleEmitter::Warn(Warning which, const std::string& text) {
    if ((warned_ & which) != 0) return;
    warned_ |= which;
    Log::Line("ParticleEmitter on \"" + Object().Name() + "\": " + text);
}

// From the generator's raw output, which the standard fixes exactly (distributions may differ
// between standard libraries).
double ParticleEmitter::Random01() { return static_cast<double>(random_()) / 4294967296.0; }

void ParticleEmitter::Burst() {
    // Reseeds only on the first burst or after the seed changes. Later bursts continue the
    // sequence, so they differ from each other yet repeat from run to run.
    if (!seeded_ || seededWith_ != seed) {
        random_.seed(static_cast<std::mt19937::result_type>(seed));
        seeded_ = true;
        seededWith_ = seed;
    }
    // Written as a negation so that NaN is refused too.
    if (!(lifetime > 0.0f)) {
        Warn(kBadLifetime, "lifetime must be above 0; no particles are made");
        return;
    }
    // Zero or a negative count passes through and simply makes no particles.
    int count = burstCount;
    if (count > kMaxBurst) {
        Warn(kBigBurst, "burstCount " + std::to_string(burstCount) + " is above " + std::to_string(kMaxBurst) +
                            "; bursts are cut to that");
        count = kMaxBurst;
    }
    const glm::vec2 origin(Object().Position());
    // At 360 degrees or more the direction has no effect, so a zero direction brings no warning.
    const bool allRound = !(spreadDegrees < 360.0f);
    double aim = std::numbers::pi / 2.0;
    if (!allRound) {
        if (direction == glm::vec2(0.0f))
            Warn(kNoDirection, "direction is (0, 0); particles aim up");
        else
            aim = std::atan2(direction.y, direction.x);
    }
    // A negative spread counts as 0, sending everything along the aim. With 90 degrees and an
    // upward aim, angles run from 45 to 135 degrees.
    const double spread = std::max(0.0f, spreadDegrees) * std::numbers::pi / 180.0;
    const uint64_t frame = Frame();
    // Only what is asked for draws from the generator, so a plain emitter keeps its sequence.
    auto share = [this](float spreadShare) {
        // A spread of 0.25 gives a factor from 0.75 to 1, so values are only ever reduced.
        const float cut = std::clamp(spreadShare, 0.0f, 1.0f);
        return cut > 0.0f ? 1.0f - cut * static_cast<float>(Random01()) : 1.0f;
    };
    for (int i = 0; i < count; ++i) {
        const double u = Random01();
        const double angle = allRound ? u * 2.0 * std::numbers::pi : aim + (u - 0.5) * spread;
        const float particleSpeed = speed * share(speedSpread);
        const glm::vec2 velocity(static_cast<float>(std::cos(angle) * particleSpeed),
                                 static_cast<float>(std::sin(angle) * particleSpeed));
        // Braced initializers are evaluated left to right, so size draws before lifetime. Swapping
        // these draws would change the look of existing seeds.
        Particle p{origin, velocity, startColor, 0.0, frame, size * share(sizeSpread), lifetime * share(lifetimeSpread),
                   0.0f, 0.0f};
        if (!palette.empty()) {
            // With three colours, a draw of 0.5 gives 1.5 and picks index 1. The min on the next
            // line keeps the index inside the palette should rounding reach its size.
            const auto pick = static_cast<size_t>(Random01() * static_cast<double>(palette.size()));
            p.color = palette[std::min(pick, palette.size() - 1)];
        }
        if (originSpread != glm::vec2(0.0f)) {
            p.origin.x += originSpread.x * static_cast<float>(2.0 * Random01() - 1.0);
            p.origin.y += originSpread.y * static_cast<float>(2.0 * Random01() - 1.0);
        }
        if (spinDegrees > 0.0f) {
            p.angle = static_cast<float>(Random01() * 360.0);
            p.spin = spinDegrees * static_cast<float>(2.0 * Random01() - 1.0);
        }
        particles_.push_back(p);
    }
}

std::vector<ParticleEmitter::Look> ParticleEmitter::Particles() const {
    std::vector<Look> looks;
    looks.reserve(particles_.size());
    for (const Particle& p : particles_) {
        // Position follows from birth state and age, not from step-by-step sums, so frame rate
        // doesn't bend the path. With gravity 1 and age 2, the drop is 0.5 * 1 * 4 = 2 units.
        const float t = static_cast<float>(p.age);
        looks.push_back({p.origin + p.velocity * t + glm::vec2(0.0f, -0.5f * gravity * t * t), p.size, p.color,
                         p.angle + p.spin * t, p.life});
    }
    return looks;
}

void ParticleEmitter::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Line("ParticleEmitter on \"" + Object().Name() + "\": Play was called while it is disabled; ignored");
        return;
    }
    // An explicit Play uses up the burst waiting from OnEnable; otherwise the next update would
    // play again.
    awakePending_ = false;
    playing_ = true;
    playFrame_ = Frame();
    sinceBurst_ = 0.0;
    Burst();
    if (loop && !(interval > 0.0f)) Warn(kBadInterval, "interval must be above 0 to loop; it bursts once");
}

void ParticleEmitter::Stop() { playing_ = false; }

bool ParticleEmitter::IsStopped() const {
    // playing_ stays true after a single burst, so it counts only together with a loop that can
    // actually repeat.
    return !awakePending_ && !(playing_ && loop && interval > 0.0f) && particles_.empty();
}

void ParticleEmitter::OnEnable() {
    WorldGraphic::OnEnable();
    // On the next update rather than now: an object made in code is placed after its components.
    awakePending_ = playOnAwake;
}

void ParticleEmitter::OnDisable() {
    WorldGraphic::OnDisable();
    particles_.clear();
    playing_ = false;
    awakePending_ = false;
}

void ParticleEmitter::OnUpdate() {
    // Comes before ageing, so the new particles carry this frame's number and keep age 0 until the
    // next one.
    if (awakePending_) Play();
    const uint64_t frame = Frame();
    const double delta = GetEngine().GetTime().DeltaTime();
    for (Particle& p : particles_)
        if (p.bornFrame != frame) p.age += delta;
    // The epsilon lets a particle die on the intended frame even if its summed deltas fall a hair
    // short.
    std::erase_if(particles_, [](const Particle& p) { return p.age + Time::kEpsilon >= p.life; });

    // The frame in which Play ran is skipped, since its delta mostly precedes the burst.
    if (!playing_ || !loop || !(interval > 0.0f) || playFrame_ == frame) return;
    sinceBurst_ += delta;
    // Subtracting the interval instead of resetting keeps the rhythm through uneven frames. With
    // an interval of 0.5 and a delta of 1.2 this bursts twice and carries 0.2 over.
    while (sinceBurst_ + Time::kEpsilon >= interval) {
        sinceBurst_ -= interval;
        Burst();
    }
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    // One picture at the largest size asked; smaller particles are drawn from it.
    const float largest = size * context.pixelsPerUnit;
    TextureId texture = 0;
    if (!sprite.empty()) {
        // At least one pixel, as a tiny particle would otherwise round to a picture of size 0.
        const int side = std::max(1, static_cast<int>(std::lround(largest)));
        texture = context.textures.Picture(sprite.path, {side, side});
    }
    for (const Particle& p : particles_) {
        const float t = static_cast<float>(p.age);
        const glm::vec2 at = p.origin + p.velocity * t + glm::vec2(0.0f, -0.5f * gravity * t * t);
        const float pixels = p.size * context.pixelsPerUnit;
        DrawItem item;
        item.texture = texture;
        item.center = context.WorldToScreen(at);
        item.size = {pixels, pixels};
        item.color = p.color;
        // World angles turn counter-clockwise, the screen's clockwise.
        item.angle = -(p.angle + p.spin * t);
        // With a life of 2, fading starts at 1.4; at age 1.7 the factor is 0.3 / 0.6 = 0.5. It
        // multiplies the colour's own alpha, so translucent particles fade from where they are.
        const double fadeFrom = p.life * (1.0 - kFadeShare);
        if (p.age > fadeFrom) item.color.a *= static_cast<float>(std::clamp((p.life - p.age) / (p.life * kFadeShare), 0.0, 1.0));
        context.list.Add(item);
    }
}

void ParticleEmitter::Fields(FieldList<ParticleEmitter>& f) {
    f.Add("burstCount", &ParticleEmitter::burstCount)
        .Add("lifetime", &ParticleEmitter::lifetime)
        .Add("speed", &ParticleEmitter::speed)
        .Add("spreadDegrees", &ParticleEmitter::spreadDegrees)
        .Add("direction", &ParticleEmitter::direction)
        .Add("gravity", &ParticleEmitter::gravity)
        .Add("startColor", &ParticleEmitter::startColor)
        .Add("size", &ParticleEmitter::size)
        .Add("sprite", &ParticleEmitter::sprite)
        .Add("playOnAwake", &ParticleEmitter::playOnAwake)
        .Add("loop", &ParticleEmitter::loop)
        .Add("interval", &ParticleEmitter::interval)
        .Add("seed", &ParticleEmitter::seed)
        .Add("sortingOrder", &ParticleEmitter::sortingOrder)
        .Add("overUi", &ParticleEmitter::overUi)
        .Add("speedSpread", &ParticleEmitter::speedSpread)
        .Add("sizeSpread", &ParticleEmitter::sizeSpread)
        .Add("lifetimeSpread", &ParticleEmitter::lifetimeSpread)
        .Add("palette", &ParticleEmitter::palette)
        .Add("originSpread", &ParticleEmitter::originSpread)
        .Add("spinDegrees", &ParticleEmitter::spinDegrees);
}

}  // namespace platform
