/*
 * Checks a lookup that finds the one instance of a component type in an engine's scene and
 * remembers it. A found instance is kept until it is destroyed, and then the next access searches
 * again. A failed search is not remembered: it returns null and logs each time.
 */
#include "toolkit/Singleton.h"

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"

namespace singletontest {

// Passes itself to its base, so the lookup knows which type to search for and name in its message.
class Jukebox : public game::Singleton<Jukebox> {};

namespace {

const char* const kMissing = "An instance of singletontest::Jukebox is needed in the scene, but there is none.";

TEST(SingletonTest, FindsTheFirstActiveInstanceAndLogsWhenThereIsNone) {
    platform::LogCapture log;
    platform::Engine engine{testsupport::HeadlessOptions()};

    EXPECT_EQ(Jukebox::Instance(engine), nullptr);
    EXPECT_EQ(Jukebox::Instance(engine), nullptr);
    EXPECT_EQ(log.Count(kMissing), 2);

    // An inactive object does not count; the lookup is repeated on each access.
    platform::GameObject& off = engine.GetScene().CreateObject("Off");
    off.SetActive(false);
    off.AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(engine), nullptr);
    EXPECT_EQ(log.Count(kMissing), 3);

    Jukebox& first = engine.GetScene().CreateObject("First").AddComponent<Jukebox>();
    Jukebox& second = engine.GetScene().CreateObject("Second").AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(engine), &first);
    // Stored: it stays the answer while it lives, even when others become active.
    off.SetActive(true);
    EXPECT_EQ(Jukebox::Instance(engine), &first);

    engine.GetScene().DestroyImmediate(first.Object());
    // The search follows creation order, not activation order: "Off" was made before "Second", so
    // it comes next.
    EXPECT_EQ(Jukebox::Instance(engine), off.GetComponent<Jukebox>());
    engine.GetScene().DestroyImmediate(off);
    EXPECT_EQ(Jukebox::Instance(engine), &second);
    EXPECT_EQ(log.Count(kMissing), 3);
}

}  // namespace
}  // namespace singletontest
