/*
 * Runs a headless engine frame by frame to check when, where and from which child emitter a
 * celebration fires. Celebration builds the scene and owns the engine; after each engine frame it
 * compares particle counts with those of the frame before and records a rise as a Burst. Tests set
 * the system's fields before running frames, then compare the bursts, or the active state of
 * objects, with frame numbers worked out from the frame rate. The random source is seeded, so a
 * run repeats.
 */
#include "toolkit/CelebrationParticleSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/EngineFixture.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "toolkit/ToolkitComponents.h"

namespace {

using game::CelebrationParticleSystem;
using platform::GameObject;
using platform::ParticleEmitter;

// A burst seen by the test: the frame, which emitter, and where its child was put.
struct Burst {
    int frame;
    int emitter;
    glm::vec3 at;
    // The spot is random and is left out, so expected lists can give {} for it and still match on
    // frame and emitter.
    bool operator==(const Burst& o) const { return frame == o.frame && emitter == o.emitter; }
};

// A celebration with `emitters` free children whose bursts live `lifetime` seconds.
class Celebration {
public:
    // Seeds the random source before a frame can draw from it and lists the emitters in index
    // order, so emitter 0 sits on "Burst0". No frame runs here, which leaves a test time to change
    // the system's fields.
    Celebration(double fps, int emitters, float lifetime, uint32_t seed = 1)
        : engine(std::make_unique<platform::Engine>(testsupport::HeadlessOptions(fps))) {
        game::RegisterToolkitComponents(engine->Registry());
        object = &engine->GetScene().CreateObject("Celebration");
        system = &object->AddComponent<CelebrationParticleSystem>();
        system->SeedRandom(seed);
        for (int i = 0; i < emitters; ++i) {
            GameObject& child = engine->GetScene().CreateObject("Burst" + std::to_string(i), object);
            // A free child is an inactive one, so each starts switched off.
            child.SetActive(false);
            ParticleEmitter& emitter = child.AddComponent<ParticleEmitter>();
            emitter.playOnAwake = false;
            // Three particles a burst: also the number of draw items that
            // TheBurstStartsWhereItsChildWasPut expects.
            emitter.burstCount = 3;
            emitter.lifetime = lifetime;
            system->particleSystems.push_back(emitter.Self<ParticleEmitter>());
        }
        counts.assign(static_cast<size_t>(emitters), 0);
    }

    // Runs one frame and notes every burst that started in it.
    void Frame() {
        engine->RunFrame();
        ++frame;
        for (size_t i = 0; i < counts.size(); ++i) {
            const ParticleEmitter& emitter = *system->particleSystems[i];
            // Only a rise counts as a burst: 0 to 3 is noted, 3 to 3 would not be. Particles must
            // therefore die, and the lower count be stored, before the same emitter bursts again;
            // the lifetimes used in these tests allow for that.
            if (emitter.ParticleCount() > counts[i])
                bursts.push_back({frame, static_cast<int>(i), emitter.Object().LocalPosition()});
            counts[i] = emitter.ParticleCount();
        }
    }
    // Runs up to and including frame `last`, counted from construction. If that frame is already
    // reached, nothing runs.
    void RunTo(int last) {
        while (frame < last) Frame();
    }
    // Goes by the child's own active flag, not by its particles: a child whose emitter has stopped
    // still counts until it is switched off.
    int ActiveEmitters() const {
        return static_cast<int>(std::count_if(system->particleSystems.begin(), system->particleSystems.end(),
                                              [](const auto& e) { return e->Object().ActiveSelf(); }));
    }

    // Owns the scene, so `object` and `system`, plain pointers into it, hold only as long as this
    // does.
    std::unique_ptr<platform::Engine> engine;
    GameObject* object = nullptr;
    CelebrationParticleSystem* system = nullptr;
    // Particles per emitter after the latest frame. Frame loops over this size and indexes
    // particleSystems with it, so the two must be equally long.
    std::vector<size_t> counts;
    std::vector<Burst> bursts;
    int frame = 0;
};

std::vector<int> Frames(const std::vector<Burst>& bursts) {
    std::vector<int> out;
    for (const Burst& b : bursts) out.push_back(b.frame);
    return out;
}

// At 50 fps a wait of 1 s is 50 frames and the burst comes one frame later, in 51; the wait then
// starts anew, giving 102 and 153. Half a second at 60 fps is 30 frames plus one, so 31.
TEST(CelebrationParticleSystemTest, ABurstComesEveryWaitPlusOneFrame) {
    struct Case {
        double fps;
        float wait;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {50.0, 1.0f, {51, 102, 153}},
        {60.0, 1.0f, {61, 122, 183}},
        {30.0, 1.0f, {31, 62, 93}},
        {60.0, 0.5f, {31, 62, 93}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, wait " << c.wait);
        // A life of 0.05 s is 2.5 frames at 50 fps, so the only emitter is free again well before
        // the next burst is due.
        Celebration celebration(c.fps, 1, 0.05f);
        celebration.system->maxWaitForNextParticle = c.wait;
        celebration.RunTo(c.frames.back());
        EXPECT_EQ(Frames(celebration.bursts), c.frames);
    }
}

TEST(CelebrationParticleSystemTest, NoWaitLogsOnceAndBurstsEveryOtherFrame) {
    platform::LogCapture log;
    // A life of 0.02 s is one frame at 50 fps, short enough for the single emitter to serve again
    // two frames later.
    Celebration celebration(50.0, 1, 0.02f);
    celebration.system->maxWaitForNextParticle = 0.0f;
    celebration.RunTo(8);
    EXPECT_EQ(Frames(celebration.bursts), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(log.Count("CelebrationParticleSystem on \"Celebration\": maxWaitForNextParticle must be above 0; bursts "
                        "come every other frame"), 1);
}

TEST(CelebrationParticleSystemTest, BusyEmittersSkipTheDueBurstAndTheWaitStartsAgain) {
    // Bursts live 5 s: all three emitters are busy from frame 153 until the first one comes free.
    Celebration celebration(50.0, 3, 5.0f);
    int most = 0;
    // Stepped by hand instead of with RunTo, so that the number of busy children is sampled after
    // each frame.
    while (celebration.frame < 320) {
        celebration.Frame();
        most = std::max(most, celebration.ActiveEmitters());
    }
    EXPECT_EQ(most, 3);
    // 204 and 255 are skipped. The first burst, from frame 51, ends in 301 and its child goes
    // free in 302; the wait restarted at 255, so the next burst is at 306, not at 302.
    const std::vector<Burst> expected = {{51, 0, {}}, {102, 1, {}}, {153, 2, {}}, {306, 0, {}}};
    // Emitter 0 serves frame 306 because the others are still busy: the burst from 102 lasts 250
    // frames, until 352.
    EXPECT_EQ(celebration.bursts, expected);
}

TEST(CelebrationParticleSystemTest, AChildGoesFreeInTheFrameAfterItsEmitterStops) {
    // Born in frame 51, the particles age from 52 and die at the end of their emitter's update
    // in 76 (0.5 s); the celebration, updated first, sees that in 77.
    Celebration celebration(50.0, 1, 0.5f);
    celebration.RunTo(76);
    // Both hold in this frame: the emitter has stopped, yet its child stays busy until the
    // celebration's next update.
    EXPECT_TRUE(celebration.system->particleSystems[0]->IsStopped());
    EXPECT_EQ(celebration.ActiveEmitters(), 1);
    celebration.Frame();
    EXPECT_EQ(celebration.ActiveEmitters(), 0);
}

TEST(CelebrationParticleSystemTest, DisableLetsRunningBurstsEndThenSwitchesTheObjectOffForGood) {
    struct Case {
        const char* name;
        int disableAfter;  // frames run before Disable
        std::vector<int> bursts;
        int offIn;
    };
    // Bursts live 1.5 s: the one from 51 frees its child in 127, the one from 102 in 178.
    const Case cases[] = {
        {"before any burst", 0, {}, 1},
        {"with two bursts running", 110, {51, 102}, 178},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Celebration celebration(50.0, 2, 1.5f);
        // After 110 frames the next burst would be due in 153, when the first child has been free
        // since 127. Its absence from the list is therefore due to Disable and not to a lack of
        // free emitters.
        celebration.RunTo(c.disableAfter);
        EXPECT_TRUE(celebration.object->SendMessage("Disable"));  // scene data calls it by binding
        // Stops one frame short to pin the exact switch-off: 177 in the second case, while in the
        // first it is 0 and nothing runs.
        celebration.RunTo(c.offIn - 1);
        EXPECT_TRUE(celebration.object->ActiveSelf());
        celebration.Frame();
        EXPECT_FALSE(celebration.object->ActiveSelf());
        EXPECT_EQ(Frames(celebration.bursts), c.bursts);

        // Switched on again it fires nothing and goes off in its first frame.
        celebration.object->SetActive(true);
        celebration.Frame();
        EXPECT_FALSE(celebration.object->ActiveSelf());
        celebration.object->SetActive(true);
        // 120 frames hold two full waits of 51, so a celebration that had started again would have
        // added bursts.
        celebration.RunTo(celebration.frame + 120);
        EXPECT_EQ(Frames(celebration.bursts), c.bursts);
    }
}

TEST(CelebrationParticleSystemTest, BurstSpotsAreDrawnInTheirRangesFromASeedableSource) {
    struct Case {
        const char* name;
        glm::vec2 x;  // minRandomXRange, maxRandomXRange
        glm::vec2 y;
    };
    const Case cases[] = {
        {"default ranges", {-1.0f, 1.0f}, {0.0f, 2.0f}},
        {"ends given the wrong way round", {3.0f, -2.0f}, {1.0f, 0.5f}},
        {"a single spot", {2.0f, 2.0f}, {-3.0f, -3.0f}},
    };
    // Builds a fresh celebration on each call, so the spots depend on the ranges and the seed
    // alone.
    const auto spots = [](const Case& c, uint32_t seed) {
        Celebration celebration(50.0, 1, 0.05f, seed);
        celebration.system->minRandomXRange = c.x[0];
        celebration.system->maxRandomXRange = c.x[1];
        celebration.system->minRandomYRange = c.y[0];
        celebration.system->maxRandomYRange = c.y[1];
        // One burst per 51 frames makes six by frame 306.
        celebration.RunTo(51 * 6);
        std::vector<glm::vec3> out;
        for (const Burst& b : celebration.bursts) out.push_back(b.at);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<glm::vec3> first = spots(c, 7);
        ASSERT_EQ(first.size(), 6u);
        for (const glm::vec3& at : first) {
            // A case may give its ends reversed: 3 and -2 must still mean a spot from -2 to 3.
            EXPECT_GE(at.x, std::min(c.x[0], c.x[1]));
            EXPECT_LE(at.x, std::max(c.x[0], c.x[1]));
            EXPECT_GE(at.y, std::min(c.y[0], c.y[1]));
            EXPECT_LE(at.y, std::max(c.y[0], c.y[1]));
            EXPECT_EQ(at.z, 0.0f);
        }
        EXPECT_EQ(spots(c, 7), first);  // the same seed, the same spots
        const bool single = c.x[0] == c.x[1] && c.y[0] == c.y[1];
        // With no width in either range the seed has no say, so the spot is checked exactly.
        // Elsewhere another seed, and the next burst, must give another spot.
        if (single) {
            EXPECT_EQ(first.front(), glm::vec3(c.x[0], c.y[0], 0.0f));
        } else {
            EXPECT_NE(spots(c, 8), first);
            EXPECT_NE(first[0], first[1]);
        }
    }
}

TEST(CelebrationParticleSystemTest, TheBurstStartsWhereItsChildWasPut) {
    Celebration celebration(50.0, 1, 1.0f);
    // Moves the parent off the origin; otherwise local and world spots would be equal and the
    // checks below could not tell them apart.
    celebration.object->SetPosition({2.0f, 3.0f, 0.0f});
    celebration.RunTo(51);
    ASSERT_EQ(celebration.bursts.size(), 1u);
    const glm::vec3 at = celebration.bursts[0].at;
    // Drawn where the particles fly from: the child's world spot at the moment of the burst.
    const std::vector<platform::DrawItem> items = celebration.engine->GetRenderer().BuildFrame().Items();
    // One item per particle. They were born in this frame and have not aged yet, so the first is
    // still where it started.
    ASSERT_EQ(items.size(), 3u);
    const glm::vec2 screen = items[0].center;
    // Undoes the screen mapping: world 0,0 lies at 540,960, with 100 pixels a unit and y pointing
    // down. If at.x is 0.5 the centre is at 790, and (790 - 540) / 100 gives 2.5, the parent's 2
    // plus 0.5.
    EXPECT_NEAR((screen.x - 540.0f) / 100.0f, 2.0f + at.x, 1e-3f);
    EXPECT_NEAR(-(screen.y - 960.0f) / 100.0f, 3.0f + at.y, 1e-3f);
}

TEST(CelebrationParticleSystemTest, LoadsFromSceneData) {
    platform::Engine engine(testsupport::HeadlessOptions());
    game::RegisterToolkitComponents(engine.Registry());
    // The JSON library reads a list of string-keyed pairs as an object, so the extra brace level
    // is what makes "components" an array of one.
    const nlohmann::json burst = {{"active", false}, {"components", {{{"type", "ParticleEmitter"}}}}};
    nlohmann::json data = {{"name", "Confetti"},
                           {"components",
                            {{{"type", "CelebrationParticleSystem"},
                              {"particleSystems", {"Left", "Right"}},
                              {"maxWaitForNextParticle", 0.75},
                              {"minRandomXRange", -4},
                              {"maxRandomXRange", 4},
                              {"minRandomYRange", 1},
                              {"maxRandomYRange", 3}}}},
                           {"children", {burst, burst}}};
    data["children"][0]["name"] = "Left";
    data["children"][1]["name"] = "Right";
    std::string error;
    const auto tree = engine.Assets().BuildTree(data, "inline.json", error);
    ASSERT_NE(tree, nullptr) << error;
    const auto* system = tree->GetComponent<CelebrationParticleSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->particleSystems.size(), 2u);
    // Compares addresses: the names in the data must have become references to the emitters of
    // this very tree, in the order given.
    EXPECT_EQ(&system->particleSystems[0]->Object(), tree->Find("Left"));
    EXPECT_EQ(&system->particleSystems[1]->Object(), tree->Find("Right"));
    EXPECT_EQ(system->maxWaitForNextParticle, 0.75f);
    EXPECT_EQ(system->minRandomXRange, -4.0f);
    EXPECT_EQ(system->maxRandomXRange, 4.0f);
    EXPECT_EQ(system->minRandomYRange, 1.0f);
    EXPECT_EQ(system->maxRandomYRange, 3.0f);
}

}  // namespace
