/*
 * Runs objects frame by frame until a particle effect switches its own object off, and checks in
 * which frame that happens. The effect looks at the emitter on the same object once per frame, so
 * the order in which the two are updated can cost it one frame. FrameSwitchedOff counts frames
 * from its own call and gives 0 if the object stays on.
 */
#include "toolkit/ParticleEffect.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "toolkit/SwitchOff.h"

namespace {

using game::ParticleEffect;
using platform::GameObject;
using platform::ParticleEmitter;

using testsupport::FrameSwitchedOff;

TEST(ParticleEffectTest, SwitchesItsObjectOffOnceItsEmitterHasStoppedAndAgainEachTimeItIsReused) {
    struct Case {
        const char* name;
        bool effectFirst;  // the effect is updated before its emitter
        int offIn;
    };
    // A 0.1 s burst on awake at 50 frames a second: born in frame 1, gone in the emitter's update
    // of frame 6.
    const Case cases[] = {
        {"emitter updated first", false, 6},
        {"effect updated first", true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine engine(testsupport::HeadlessOptions(50.0));
        GameObject& object = engine.GetScene().CreateObject("Puff");
        // Kept off while it is put together, so the emitter does not start its burst before its
        // lifetime is set.
        object.SetActive(false);
        // The order of adding sets the order of updating. An effect that runs first in frame 6
        // still sees the particles and reacts in frame 7.
        if (c.effectFirst) object.AddComponent<ParticleEffect>();
        ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
        emitter.lifetime = 0.1f;
        if (!c.effectFirst) object.AddComponent<ParticleEffect>();

        // The second round needs nothing but SetActive(true) and must take just as many frames.
        for (int use = 1; use <= 2; ++use) {
            SCOPED_TRACE(use);
            object.SetActive(true);
            EXPECT_EQ(FrameSwitchedOff(engine, object), c.offIn);
        }
    }
}

TEST(ParticleEffectTest, WithoutAnEmitterItSaysSoAndSwitchesOffAtOnce) {
    platform::LogCapture log;
    platform::Engine engine(testsupport::HeadlessOptions(50.0));
    GameObject& object = engine.GetScene().CreateObject("Empty");
    object.AddComponent<ParticleEffect>();
    EXPECT_TRUE(log.Contains("ParticleEffect on \"Empty\": no ParticleEmitter on the object"));
    EXPECT_EQ(FrameSwitchedOff(engine, object), 1);
}

TEST(ParticleEffectTest, ALoopingEmitterKeepsItOnUntilStopped) {
    platform::Engine engine(testsupport::HeadlessOptions(50.0));
    GameObject& object = engine.GetScene().CreateObject("Fountain");
    object.SetActive(false);
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
    emitter.loop = true;
    emitter.interval = 0.2f;
    emitter.lifetime = 0.3f;
    object.AddComponent<ParticleEffect>();
    object.SetActive(true);
    // A burst comes every 10 frames (1, 11, ... 51) and lasts 15, so they overlap and the emitter
    // never runs empty.
    EXPECT_EQ(FrameSwitchedOff(engine, object, 60), 0);
    emitter.Stop();  // the last burst, from frame 51, is gone in frame 66
    // Sixty frames have already run, so frame 66 is the sixth of this call.
    EXPECT_EQ(FrameSwitchedOff(engine, object), 6);
}

}  // namespace
