/*
 * Runs particle emitters for a set number of frames and checks what they draw, how many particles
 * live and when they count as stopped. Most tests set an emitter's fields, call Play or let it
 * play on awake, advance the engine, then turn the drawn items back into world positions to
 * compare with the expected flight. Order matters throughout: particles made by Play before a
 * frame age in that frame, while those born during an update start to age in the next. Later tests
 * read the particles straight from the emitter to measure how far speed, size, lifetime, colour,
 * origin and spin vary.
 */
#include "platform/fx/ParticleEmitter.h"

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using platform::Color;
using platform::DrawItem;
using platform::Engine;
using platform::ParticleEmitter;

namespace {

// One sixtieth of a second rounded to single precision and then widened, so times built from it
// carry the float's rounding and not that of a double 1/60.
constexpr double kFrame = static_cast<double>(static_cast<float>(1.0 / 60.0));
// Without a camera the reference screen shows 100 pixels a world unit (as 1920 / 19.2 comes out
// in single precision), centred on the origin.
constexpr float kPixelsPerUnit = 1920.0f / (2.0f * 9.6f);

// Undoes the projection to the screen. Pixel y grows downwards, hence the minus: the pixel (640,
// 860) is 100 right of and 100 above the centre (540, 960), which is (1, 1) in the world.
glm::vec2 ToWorld(const DrawItem& item) {
    return {(item.center.x - 540.0f) / kPixelsPerUnit, -(item.center.y - 960.0f) / kPixelsPerUnit};
}

class ParticleTest : public ::testing::Test {
protected:
    // An emitter that waits for Play, at `at`.
    ParticleEmitter& MakeEmitter(glm::vec2 at = {0, 0}, const std::string& name = "sparks") {
        platform::GameObject& object = engine.GetScene().CreateObject(name);
        object.SetPosition({at, 0.0f});
        ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
        // Turned off before any frame runs, so the first update makes no burst of its own and the
        // test decides when particles appear.
        emitter.playOnAwake = false;
        return emitter;
    }
    // Returned by value, so the items can still be compared after more frames have run or the
    // emitter has been destroyed.
    std::vector<DrawItem> Items() { return engine.GetRenderer().BuildFrame().Items(); }

    Engine engine{Engine::Options{}};
};

TEST_F(ParticleTest, BurstFliesAtSpeedFallsWithGravityFadesAndDies) {
    ParticleEmitter& emitter = MakeEmitter({1.0f, 2.0f});
    emitter.burstCount = 8;
    emitter.seed = 7;
    emitter.speed = 3.0f;
    emitter.gravity = 4.0f;
    emitter.lifetime = 1.0f;
    emitter.size = 0.25f;
    emitter.startColor = {1.0f, 0.5f, 0.0f, 0.8f};
    emitter.Play();  // before frame 1: the particles age from frame 1 on
    EXPECT_FALSE(emitter.IsStopped());

    struct Check {
        int frame;
        double alpha;  // of the start alpha: 1 until 70% of the life, then down to 0
    };
    // At 60 frames to a life, the fade starts at frame 42, which is 70%. Frame 51 is 85% of the
    // life, with 0.15 of the last 0.3 left, so half the alpha; frame 59 has 1/60 left, and
    // (1/60)/0.3 is 1/18.
    const std::vector<Check> checks = {{1, 1.0}, {30, 1.0}, {42, 1.0}, {51, 0.5}, {57, 1.0 / 6.0}, {59, 1.0 / 18.0}};
    int frame = 0;
    std::set<std::pair<int, int>> directions;
    for (const Check& c : checks) {
        engine.RunFrames(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE(frame);
        const float t = static_cast<float>(frame * kFrame);
        const std::vector<DrawItem> items = Items();
        ASSERT_EQ(items.size(), 8u);
        EXPECT_EQ(emitter.ParticleCount(), 8u);
        for (const DrawItem& item : items) {
            // Take the fall off, and what is left is the straight flight.
            const glm::vec2 flight = ToWorld(item) - glm::vec2(1.0f, 2.0f) - glm::vec2(0.0f, -0.5f * 4.0f * t * t);
            EXPECT_NEAR(glm::length(flight), 3.0f * t, 2e-4f);
            // Rounded to hundredths of a unit so that the directions can be kept in a set of whole
            // numbers. By frame 30 the particles have flown 1.5 units and are far enough apart for
            // rounding not to merge them.
            if (frame == 30) directions.insert({std::lround(flight.x * 100), std::lround(flight.y * 100)});
            // No sprite was given, and such particles draw with texture 0.
            EXPECT_EQ(item.texture, 0u);
            EXPECT_EQ(item.size, glm::vec2(0.25f * kPixelsPerUnit));
            EXPECT_EQ(item.color.r, 1.0f);
            EXPECT_EQ(item.color.g, 0.5f);
            EXPECT_NEAR(item.color.a, 0.8 * c.alpha, 1e-4);
        }
    }
    EXPECT_EQ(directions.size(), 8u);  // every particle took its own way
    engine.RunFrame();                 // frame 60: the lifetime is reached
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_TRUE(emitter.IsStopped());
}

TEST_F(ParticleTest, TheSeedAloneDecidesTheBurst) {
    // Makes each emitter at the same place with the same settings, so two bursts can differ by
    // their seed alone.
    auto burst = [&](int seed, const std::string& name) {
        ParticleEmitter& e = MakeEmitter({0, 0}, name);
        e.seed = seed;
        e.burstCount = 6;
        e.Play();
        return &e;
    };
    // Destroys the emitter once its items are copied. Otherwise its particles would still be drawn
    // and would mix with the next burst's.
    auto twentyFramesOn = [&](ParticleEmitter* e) {
        engine.RunFrames(20);
        std::vector<DrawItem> items = Items();
        engine.GetScene().DestroyImmediate(e->Object());
        return items;
    };
    const std::vector<DrawItem> first = twentyFramesOn(burst(11, "a"));
    // Compared exactly, although the emitter is a new object with another name and plays at a
    // later time. None of those may feed the random numbers.
    EXPECT_EQ(twentyFramesOn(burst(11, "b")), first);
    const std::vector<DrawItem> other = twentyFramesOn(burst(12, "c"));
    EXPECT_NE(other, first);

    // A new seed takes over from the next burst.
    ParticleEmitter* d = burst(11, "d");
    // Runs until the first burst is gone, so the items compared below belong to the second burst
    // alone.
    engine.RunFrames(60);
    ASSERT_TRUE(d->IsStopped());
    d->seed = 12;
    d->Play();
    // An emitter that has already made a burst with seed 11 must match a new one with seed 12, so
    // the generator starts afresh from the changed seed and does not carry on from its old state.
    EXPECT_EQ(twentyFramesOn(d), other);
}

TEST_F(ParticleTest, SpreadKeepsParticlesAroundTheDirection) {
    struct Case {
        glm::vec2 direction;
        float spread;
    };
    // The spread is the full angle around the direction: 90 allows 45 degrees to either side. A
    // spread of 0 must give one straight line, and the direction (0, -2) shows that its length
    // need not be 1.
    const std::vector<Case> cases = {{{1, 0}, 0.0f}, {{0, 1}, 90.0f}, {{-1, -1}, 30.0f}, {{0, -2}, 180.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        ParticleEmitter& e = MakeEmitter();
        // Without gravity a particle stays on a straight line from the origin, so the angle of its
        // position is the angle it was sent off at.
        e.gravity = 0.0f;
        e.burstCount = 50;
        e.direction = c.direction;
        e.spreadDegrees = c.spread;
        e.Play();
        engine.RunFrames(6);
        const double aim = std::atan2(c.direction.y, c.direction.x);
        const std::vector<DrawItem> items = Items();
        ASSERT_EQ(items.size(), 50u);
        // Both start outside the range of -pi to pi, so the first particle replaces them.
        double lowest = 10.0;
        double highest = -10.0;
        for (const DrawItem& item : items) {
            const glm::vec2 w = ToWorld(item);
            double off = std::atan2(w.y, w.x) - aim;
            // Brings the difference back to within half a turn. With an aim of -90 degrees, a
            // particle seen at 180 gives 270, which becomes -90, the edge of the widest case; left
            // alone it would look far outside.
            off = std::remainder(off, 2.0 * std::numbers::pi);
            lowest = std::min(lowest, off);
            highest = std::max(highest, off);
        }
        // Half the spread in radians: degrees times pi/180, then divided by 2.
        const double half = c.spread * std::numbers::pi / 360.0;
        EXPECT_GE(lowest, -half - 1e-3);
        EXPECT_LE(highest, half + 1e-3);
        if (c.spread > 0.0f) {
            // The limits above would also hold if all the particles flew the same way, so the 50
            // of them must cover more than half of the allowed angle.
            EXPECT_GT(highest - lowest, half);  // and they do spread
        }
        engine.GetScene().DestroyImmediate(e.Object());
    }
}

TEST_F(ParticleTest, SetStartColorColoursOnlyNewParticles) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    ParticleEmitter& emitter = MakeEmitter();
    emitter.burstCount = 4;
    emitter.SetStartColor(red);
    emitter.Play();
    engine.RunFrames(10);
    // Changed while four red particles are alive. Two more frames give a wrong recolouring the
    // chance to show.
    emitter.SetStartColor(blue);
    EXPECT_EQ(emitter.StartColor(), blue);
    engine.RunFrames(2);
    std::vector<DrawItem> items = Items();
    ASSERT_EQ(items.size(), 4u);
    // The comparison includes alpha, so it also needs the particles to be young enough not to have
    // begun fading.
    for (const DrawItem& item : items) EXPECT_EQ(item.color, red);
    emitter.Play();
    engine.RunFrame();
    items = Items();
    // A second Play adds to the living particles instead of replacing them, and older ones are
    // drawn first: items 0 to 3 are red and 4 to 7 blue.
    ASSERT_EQ(items.size(), 8u);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].color, i < 4 ? red : blue) << i;
}

TEST_F(ParticleTest, LoopingBurstsEveryIntervalUntilStopped) {
    platform::GameObject& object = engine.GetScene().CreateObject("fountain");
    // Kept inactive while the fields are set, so that waking up sees the finished settings.
    object.SetActive(false);
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
    emitter.loop = true;
    emitter.interval = 0.5f;
    emitter.lifetime = 2.0f;
    emitter.burstCount = 3;
    object.SetActive(true);  // plays on awake: the first burst in frame 1's update, the next 30 frames on
    // An interval of 0.5 s is 30 frames, so bursts come in frames 1, 31, 61 and 91. Particles live
    // for 120 frames, so none has died by frame 91 and four bursts of 3 make 12.
    const std::vector<std::pair<int, size_t>> counts = {{1, 3}, {30, 3}, {31, 6}, {60, 6}, {61, 9}, {91, 12}};
    int frame = 0;
    for (auto [at, count] : counts) {
        engine.RunFrames(at - frame);
        frame = at;
        EXPECT_EQ(emitter.ParticleCount(), count) << frame;
        EXPECT_EQ(Items().size(), count) << frame;
        EXPECT_FALSE(emitter.IsStopped()) << frame;
    }
    // Stops new bursts but leaves the living particles to finish.
    emitter.Stop();
    // The first burst dies at frame 121; the last, made in frame 91, ages from 92 and dies at 211.
    engine.RunFrames(30);
    EXPECT_EQ(emitter.ParticleCount(), 9u);
    // Frame 210: the bursts of frames 31 and 61 have died as well, and the last one has one frame
    // left. The emitter is not stopped until that frame has passed.
    engine.RunFrames(89);
    EXPECT_EQ(emitter.ParticleCount(), 3u);
    EXPECT_FALSE(emitter.IsStopped());
    engine.RunFrame();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_TRUE(emitter.IsStopped());
}

TEST_F(ParticleTest, ALoopBetweenBurstsIsNotStopped) {
    ParticleEmitter& emitter = MakeEmitter();
    emitter.loop = true;
    emitter.interval = 0.5f;
    emitter.lifetime = 0.1f;
    emitter.Play();
    // Particles live for 0.1 s, about 6 frames, and the next burst is due after 30. Frame 20 falls
    // in the empty gap between them.
    engine.RunFrames(20);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_FALSE(emitter.IsStopped());
    // Takes effect at once, without a frame in between: with nothing alive and no burst to come,
    // the emitter is stopped.
    emitter.loop = false;
    EXPECT_TRUE(emitter.IsStopped());
}

TEST_F(ParticleTest, PlayOnAwakeBurstsWhereTheObjectIsAtItsFirstUpdate) {
    platform::GameObject& object = engine.GetScene().CreateObject("confetti");
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
    emitter.burstCount = 5;
    object.SetPosition({2.0f, -3.0f, 0.0f});  // placed after the component, as code does
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    // All five must still be exactly at the object's position. Had they been aged in the update
    // that made them, they would already have moved away from it.
    engine.RunFrame();  // born in this update: not aged yet
    const std::vector<DrawItem> items = Items();
    ASSERT_EQ(items.size(), 5u);
    for (const DrawItem& item : items) {
        EXPECT_NEAR(ToWorld(item).x, 2.0f, 1e-5f);
        EXPECT_NEAR(ToWorld(item).y, -3.0f, 1e-5f);
    }

    // Disabling clears them; enabling again bursts again.
    object.SetActive(false);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_TRUE(emitter.IsStopped());
    object.SetActive(true);
    // The burst after enabling again comes with the next update, just as the first one did.
    engine.RunFrame();
    EXPECT_EQ(emitter.ParticleCount(), 5u);
}

TEST_F(ParticleTest, AnEmitterWaitingForItsAwakeBurstIsNotStopped) {
    // Whoever watches for the end of an effect must not see it end before its first burst.
    for (const bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake ? "plays on awake" : "waits for Play");
        platform::GameObject& object = engine.GetScene().CreateObject("puff");
        object.SetActive(false);
        ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
        emitter.playOnAwake = playOnAwake;
        emitter.burstCount = 4;
        emitter.lifetime = 0.05f;  // three frames at 60 a second
        // Activated after the fields are set. With playOnAwake the emitter is now waiting for its
        // first update, so it must not count as stopped although it has no particles.
        object.SetActive(true);
        EXPECT_EQ(emitter.IsStopped(), !playOnAwake);
        engine.RunFrame();
        EXPECT_EQ(emitter.ParticleCount(), playOnAwake ? 4u : 0u);
        EXPECT_EQ(emitter.IsStopped(), !playOnAwake);
        // The burst was made in the previous frame's update and starts to age now, so three frames
        // use up its 0.05 s.
        engine.RunFrames(3);
        EXPECT_TRUE(emitter.IsStopped());
        // Switched off before its first update: nothing is waiting any more.
        object.SetActive(false);
        object.SetActive(true);
        // Switching the object off and on again arms the awake burst anew, so the emitter is back
        // to waiting if it plays on awake.
        EXPECT_EQ(emitter.IsStopped(), !playOnAwake);
        object.SetActive(false);
        EXPECT_TRUE(emitter.IsStopped());
        engine.GetScene().DestroyImmediate(object);
    }
}

TEST_F(ParticleTest, BadSettingsAreReportedOnceAndMakeNoParticles) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*set)(ParticleEmitter&);
        size_t particles;
        const char* line;
    };
    // Just the zero lifetime yields no particles. The others carry on with a usable value: the
    // burst is cut to 10000, the loop becomes a single burst, and the aim falls back to up. The 10
    // is the burst count an emitter has when none is set.
    const std::vector<Case> cases = {
        {"zero lifetime", [](ParticleEmitter& e) { e.lifetime = 0.0f; }, 0,
         "ParticleEmitter on \"sparks\": lifetime must be above 0; no particles are made"},
        {"huge burst", [](ParticleEmitter& e) { e.burstCount = 1000000; }, ParticleEmitter::kMaxBurst,
         "ParticleEmitter on \"sparks\": burstCount 1000000 is above 10000; bursts are cut to that"},
        {"loop without interval", [](ParticleEmitter& e) { e.loop = true; e.interval = 0.0f; }, 10,
         "ParticleEmitter on \"sparks\": interval must be above 0 to loop; it bursts once"},
        {"no direction", [](ParticleEmitter& e) { e.spreadDegrees = 10.0f; e.direction = {0, 0}; }, 10,
         "ParticleEmitter on \"sparks\": direction is (0, 0); particles aim up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEmitter& e = MakeEmitter();
        c.set(e);
        platform::LogCapture log;
        e.Play();
        // Checked before a frame runs: Play makes its particles immediately.
        EXPECT_EQ(e.ParticleCount(), c.particles);
        engine.RunFrame();
        // Played a second time with the same bad setting. The count of one line shows that the
        // emitter remembers having reported it.
        e.Stop();
        e.Play();
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text, c.line);
        engine.GetScene().DestroyImmediate(e.Object());
    }
}

TEST(ParticleSprite, ParticlesShareOnePictureAtTheirSize) {
    // Declared before the engine and so destroyed after it, which keeps the picture file in place
    // for as long as the engine may read it.
    testsupport::TempDir assets("particles");
    std::filesystem::create_directories(assets.Path() / "art");
    std::ofstream(assets.Path() / "art/dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#fff"/></svg>)";
    Engine::Options options;
    options.assetsDir = assets.Str();
    Engine engine(options);
    ParticleEmitter& emitter = engine.GetScene().CreateObject("dust").AddComponent<ParticleEmitter>();
    emitter.sprite = {"art/dot.svg"};
    emitter.size = 0.25f;
    emitter.burstCount = 3;
    engine.RunFrame();
    const std::vector<DrawItem> items = engine.GetRenderer().BuildFrame().Items();
    ASSERT_EQ(items.size(), 3u);
    // A size of 0.25 units at 100 pixels a unit is 25 pixels. Asking the cache for the same
    // picture at that size must give the id the particles already use, not a second texture.
    const platform::TextureId dot = engine.GetRenderer().Textures().Picture("art/dot.svg", {25, 25});
    // Zero is what particles without a sprite use, so a picture that failed to load would
    // otherwise pass the comparison below.
    EXPECT_NE(dot, 0u);
    for (const DrawItem& item : items) EXPECT_EQ(item.texture, dot);
}

TEST_F(ParticleTest, EmittersLoadFromData) {
    const auto data = nlohmann::json::parse(R"({"name": "Puff", "position": [1, 1], "components": [{"type": "ParticleEmitter",
        "burstCount": 4, "lifetime": 0.5, "speed": 0, "startColor": "#FF000080", "size": 0.5, "seed": 3,
        "playOnAwake": true, "sortingOrder": 2, "overUi": true}]})");
    ASSERT_TRUE(engine.Assets().AddTemplate(data, "inline.json"));
    platform::GameObject* puff = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Puff"));
    ASSERT_NE(puff, nullptr);
    engine.RunFrame();
    const std::vector<DrawItem> items = Items();
    ASSERT_EQ(items.size(), 4u);
    // The object stands at (1, 1) and the particles have no speed, so each is drawn 100 pixels
    // right of and 100 above the centre: 540 + 100 and 960 - 100.
    EXPECT_NEAR(items[0].center.x, 640.0f, 1e-3f);
    EXPECT_NEAR(items[0].center.y, 860.0f, 1e-3f);
    EXPECT_EQ(items[0].size, glm::vec2(0.5f * kPixelsPerUnit));
    // The last two digits of the colour, 80 in hexadecimal, are 128 of 255. The burst is new, so
    // no fading has been applied to it.
    EXPECT_NEAR(items[0].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(puff->GetComponent<ParticleEmitter>()->sortingOrder, 2);
    EXPECT_TRUE(puff->GetComponent<ParticleEmitter>()->overUi);
}

}  // namespace

namespace {

// A seeded burst of many particles, just born: each particle's speed is its distance from the
// origin after one second with no gravity.
TEST_F(ParticleTest, EachParticleDiffersWithinItsSpreadsAndPlainEmittersStayAlike) {
    struct Range {
        // The limits start the wrong way round, so the first value added becomes both the lowest
        // and the highest.
        float low = 1e9f, high = -1e9f;
        void Add(float v) { low = std::min(low, v), high = std::max(high, v); }
    };
    const Color gold{1.0f, 0.8f, 0.2f, 1.0f}, pink{1.0f, 0.4f, 0.6f, 1.0f}, blue{0.3f, 0.7f, 1.0f, 1.0f};
    struct Case {
        const char* name;
        float speedSpread, sizeSpread, lifetimeSpread;
        std::vector<Color> palette;
        glm::vec2 origin;
        float spin;
    };
    // The first row varies nothing, the next six vary one property each, and the last varies them
    // together. A spread that leaks into another property shows up in the rows where that property
    // should stay fixed.
    const Case cases[] = {
        {"plain", 0, 0, 0, {}, {0, 0}, 0},
        {"speeds", 0.5f, 0, 0, {}, {0, 0}, 0},
        {"sizes", 0, 0.75f, 0, {}, {0, 0}, 0},
        {"lifetimes", 0, 0, 0.4f, {}, {0, 0}, 0},
        {"colours", 0, 0, 0, {gold, pink, blue}, {0, 0}, 0},
        {"origins", 0, 0, 0, {}, {2, 0.5f}, 0},
        {"spin", 0, 0, 0, {}, {0, 0}, 180},
        {"everything", 0.5f, 0.75f, 0.4f, {gold, pink}, {2, 0.5f}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own engine, so the frames run for one case do not touch another's
        // particles.
        Engine fresh{Engine::Options{}};
        platform::GameObject& object = fresh.GetScene().CreateObject("confetti");
        ParticleEmitter& e = object.AddComponent<ParticleEmitter>();
        e.playOnAwake = false;
        e.burstCount = 600;
        e.seed = 5;
        e.speed = 4.0f;
        e.size = 0.2f;
        e.lifetime = 2.0f;
        e.startColor = Color{1, 1, 1, 1};
        e.speedSpread = c.speedSpread;
        e.sizeSpread = c.sizeSpread;
        e.lifetimeSpread = c.lifetimeSpread;
        e.palette = c.palette;
        e.originSpread = c.origin;
        e.spinDegrees = c.spin;
        e.Play();
        // Read straight after Play and before a frame, so positions and angles are those at birth.
        const std::vector<ParticleEmitter::Look> born = e.Particles();
        ASSERT_EQ(born.size(), 600u);
        Range x, y, size, life, angle;
        std::set<std::vector<float>> colours;
        for (const auto& p : born) {
            x.Add(p.position.x), y.Add(p.position.y), size.Add(p.size), life.Add(static_cast<float>(p.life));
            angle.Add(p.angle);
            colours.insert({p.color.r, p.color.g, p.color.b});
        }
        // Born where the box allows, and over most of it.
        EXPECT_GE(x.low, -c.origin.x - 1e-5f);
        EXPECT_LE(x.high, c.origin.x + 1e-5f);
        // The box reaches the origin spread to both sides, so it is twice as wide. For 2 the width
        // is 4, and at least 3.6 of it, or 90%, must be used; for 0 the check becomes 0 or more.
        EXPECT_GE(x.high - x.low, 1.8f * c.origin.x);
        EXPECT_GE(y.high - y.low, 1.8f * c.origin.y);
        // Sizes and lifetimes: at most the set value, down to the spread's share off it.
        EXPECT_LE(size.high, 0.2f + 1e-6f);
        EXPECT_GE(size.low, 0.2f * (1 - c.sizeSpread) - 1e-6f);
        // With a size of 0.2 and a spread of 0.75, sizes run from 0.05 to 0.2. The range of 0.15
        // may be off by up to a tenth, since random values seldom land on the very ends.
        EXPECT_NEAR(size.high - size.low, 0.2f * c.sizeSpread, 0.02f * c.sizeSpread + 1e-6f);
        EXPECT_LE(life.high, 2.0f + 1e-6f);
        // A spread of 0.4 on 2 seconds gives lives from 1.2 to 2 seconds, a range of 0.8.
        EXPECT_NEAR(life.high - life.low, 2.0f * c.lifetimeSpread, 0.02f + 1e-6f);
        // Colours come from the palette, every one of them, or are all the start colour.
        EXPECT_EQ(colours.size(), c.palette.empty() ? 1u : c.palette.size());
        // Angles: random all round when spinning, none otherwise.
        if (c.spin > 0) {
            EXPECT_GE(angle.low, 0.0f);
            EXPECT_LT(angle.high, 360.0f);
            EXPECT_GT(angle.high - angle.low, 300.0f);
        } else {
            EXPECT_EQ(angle.high, 0.0f);
        }
        // A second later, with no gravity, the distance flown from the birth point is the speed.
        const std::vector<ParticleEmitter::Look> before = e.Particles();
        // One second is shorter than the shortest life in the table, 1.2 s, so no particle dies on
        // the way and index i means the same particle before and after.
        for (int i = 0; i < 60; ++i) fresh.RunFrame();
        const std::vector<ParticleEmitter::Look> after = e.Particles();
        Range speed, turn;
        const size_t alive = std::min(before.size(), after.size());
        for (size_t i = 0; i < alive; ++i) {
            speed.Add(glm::distance(after[i].position, before[i].position) / static_cast<float>(60 * kFrame));
            // The difference is not wrapped, so the emitter must let angles run past 360. If 350
            // became 20 after turning by 30, the result would be -330 and fall below the allowed
            // -180.
            turn.Add((after[i].angle - before[i].angle) / static_cast<float>(60 * kFrame));
        }
        EXPECT_NEAR(speed.high, 4.0f, 0.02f);
        // The spread only slows particles down: with 0.5, speeds run from 2 up to the set value of
        // 4.
        EXPECT_NEAR(speed.low, 4.0f * (1 - c.speedSpread), 0.05f);
        EXPECT_GE(turn.low, -c.spin - 0.01f);
        EXPECT_LE(turn.high, c.spin + 0.01f);
        if (c.spin > 0) {
            // Turning goes both ways, from -180 to 180 degrees a second, a range of 360. At least
            // 288 of it must be seen, which a spin in one direction could not reach.
            EXPECT_GT(turn.high - turn.low, 1.6f * c.spin);
        }
    }
}

TEST_F(ParticleTest, AParticleDiesAtItsOwnLifetime) {
    ParticleEmitter& e = MakeEmitter();
    e.burstCount = 200;
    e.lifetime = 1.0f;
    // Lives run from 0.5 to 1 second, which is 30 to 60 frames.
    e.lifetimeSpread = 0.5f;
    e.Play();
    int frames = 0;
    size_t last = e.ParticleCount();
    bool fewerBeforeTheEnd = false;
    // The limit of 200 frames ends the loop if particles never die; the upper check below then
    // fails instead of the test hanging.
    while (e.ParticleCount() > 0 && frames < 200) {
        engine.RunFrame();
        ++frames;
        // Deaths from frame 59 on are not counted, since those could be particles with nearly the
        // full lifetime. A drop before that means a shorter life was respected.
        if (frames < 59 && e.ParticleCount() < last) fewerBeforeTheEnd = true;
        last = e.ParticleCount();
    }
    EXPECT_TRUE(fewerBeforeTheEnd) << "short-lived particles go before the longest";
    EXPECT_GE(frames, 30);
    // One frame more than the 60 of a full second, as room for rounding in the summed age.
    EXPECT_LE(frames, 61);
}

}  // namespace
