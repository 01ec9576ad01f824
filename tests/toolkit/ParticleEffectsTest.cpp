#include "toolkit/ParticleEffects.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/EngineFixture.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "toolkit/SwitchOff.h"
#include "toolkit/ToolkitComponents.h"

namespace {

using game::ParticleEffects;
using platform::GameObject;
using platform::ParticleEmitter;

using testsupport::FrameSwitchedOff;

enum class Where { OwnObject, Children };

// An effect object, switched off while it is put together, whose emitters burst for the given
// lifetimes.
struct Effect {
    Effect(platform::Engine& engine, Where where, const std::vector<float>& lifetimes, bool playOnAwake) {
        object = &engine.GetScene().CreateObject("Effect");
        object->SetActive(false);
        if (where == Where::OwnObject) {
            // Emitters listed before the effect on the same object: enabled and updated first.
            for (const float lifetime : lifetimes) Add(*object, lifetime, playOnAwake);
            effect = &object->AddComponent<ParticleEffects>();
        } else {
            effect = &object->AddComponent<ParticleEffects>();
            for (size_t i = 0; i < lifetimes.size(); ++i)
                Add(engine.GetScene().CreateObject("Part" + std::to_string(i), object), lifetimes[i], playOnAwake);
        }
        effect->ps = emitters;
    }
    void Add(GameObject& on, float lifetime, bool playOnAwake) {
        ParticleEmitter& emitter = on.AddComponent<ParticleEmitter>();
        emitter.burstCount = 4;
        emitter.lifetime = lifetime;
        emitter.playOnAwake = playOnAwake;
        emitters.push_back(emitter.Self<ParticleEmitter>());
    }
    size_t Particles() const {
        size_t n = 0;
        for (const auto& e : emitters) n += e->ParticleCount();
        return n;
    }

    GameObject* object = nullptr;
    ParticleEffects* effect = nullptr;
    std::vector<platform::Ref<ParticleEmitter>> emitters;
};

TEST(ParticleEffectsTest, EachEnablePlaysEveryEmitterOnceAndTheLastToStopSwitchesItOff) {
    struct Case {
        const char* name;
        Where where;
        bool playOnAwake;
        int offIn;
    };
    // Lifetimes 0.1 s and 0.2 s at 50 frames a second. Emitters on the object itself start when it
    // is enabled (frame 0), age from frame 1 and the longer is gone in 10, seen by the effect
    // after them. Emitters on children are switched on after the effect: they start in frame 1,
    // the longer is gone in its update of frame 11, after the effect's, which sees it in 12.
    const Case cases[] = {
        {"on the object, waiting for Play", Where::OwnObject, false, 10},
        {"on the object, playing on awake too", Where::OwnObject, true, 10},
        {"on children, waiting for Play", Where::Children, false, 12},
        {"on children, playing on awake too", Where::Children, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        platform::Engine engine(testsupport::HeadlessOptions(50.0));
        Effect fx(engine, c.where, {0.1f, 0.2f}, c.playOnAwake);
        for (int use = 1; use <= 2; ++use) {
            SCOPED_TRACE(use);
            fx.object->SetActive(true);
            engine.RunFrame();
            EXPECT_EQ(fx.Particles(), 8u);  // one burst each, never two
            EXPECT_EQ(FrameSwitchedOff(engine, *fx.object) + 1, c.offIn);
        }
        EXPECT_FALSE(log.Contains("ParticleEmitter"));  // no Play was refused
    }
}

TEST(ParticleEffectsTest, AnEmptyListSwitchesOffInTheFirstFrame) {
    platform::Engine engine(testsupport::HeadlessOptions(50.0));
    Effect fx(engine, Where::Children, {}, false);
    fx.object->SetActive(true);
    EXPECT_EQ(FrameSwitchedOff(engine, *fx.object), 1);
}

TEST(ParticleEffectsTest, ARemovedEmitterCountsAsStopped) {
    platform::Engine engine(testsupport::HeadlessOptions(50.0));
    Effect fx(engine, Where::Children, {0.1f, 5.0f}, false);
    fx.object->SetActive(true);
    engine.RunFrames(10);
    ASSERT_TRUE(fx.object->ActiveSelf());
    engine.GetScene().Destroy(fx.emitters[1]->Object());
    EXPECT_EQ(FrameSwitchedOff(engine, *fx.object), 2);  // removed at the end of the next frame
}

TEST(ParticleEffectsTest, LoadsItsEmittersFromSceneData) {
    platform::Engine engine(testsupport::HeadlessOptions());
    game::RegisterToolkitComponents(engine.Registry());
    const nlohmann::json data = {
        {"name", "Sparkle"},
        {"components", {{{"type", "ParticleEmitter"}}, {{"type", "ParticleEffects"}, {"ps", {"", "Dust"}}}}},
        {"children", {{{"name", "Dust"}, {"components", {{{"type", "ParticleEmitter"}}}}}}}};
    std::string error;
    const auto tree = engine.Assets().BuildTree(data, "inline.json", error);
    ASSERT_NE(tree, nullptr) << error;
    const auto* effects = tree->GetComponent<ParticleEffects>();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->ps.size(), 2u);
    EXPECT_EQ(&effects->ps[0]->Object(), tree.get());
    EXPECT_EQ(&effects->ps[1]->Object(), tree->Find("Dust"));
}

}  // namespace
