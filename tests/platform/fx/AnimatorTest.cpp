/*
 * Plays keyframe clips on a door and compares its scale, position and tint alpha with values
 * worked out by hand at chosen frames. A trigger is stored until an animator update takes it up;
 * from then on each frame samples the clip and writes the properties that the clip has keys for. A
 * frame is 1/60 s, and a clip's first frame shows its time 0, so expected times are one frame
 * behind the frame count. The last tests sample a clip directly, then load clips from JSON, save
 * one back, and check the message for each kind of bad clip.
 */
#include "platform/fx/Animator.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TintProbe.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using fxtest::TintProbe;
using platform::AnimationClip;
using platform::AnimationKey;
using platform::Animator;
using platform::Engine;
using platform::GameObject;
using platform::LogCapture;

namespace {

// Leaves room for the rounding that builds up when many steps of 1/60 s are added. Where a value
// must be hit exactly, the tests use EXPECT_EQ instead.
constexpr float kTolerance = 1e-5f;

// An empty optional means that the key does not set that property, which is different from setting
// it to 0.
AnimationKey Key(float time, std::optional<glm::vec3> scale, std::optional<glm::vec3> position = std::nullopt,
                 std::optional<float> alpha = std::nullopt) {
    return AnimationKey{time, scale, position, alpha};
}

// A door that pops open: scale overshoots at 0.25 s; position and alpha are keyed at the ends only.
AnimationClip OpenClip() {
    // Scale has three keys and position and alpha two, so the middle key must not interrupt those
    // two. At 0.25 s the door is at scale 1.2, while position is simply halfway, at (1, 2, 0).
    return {"open", 0.5f,
            {Key(0.0f, glm::vec3(0, 0, 1), glm::vec3(0), 0.0f), Key(0.25f, glm::vec3(1.2f, 1.2f, 1)),
             Key(0.5f, glm::vec3(1), glm::vec3(2, 4, 0), 1.0f)}};
}

// Falls evenly from 1 to 0 in 0.2 s, so 0.1 s in the scale is 0.5. It keys neither position nor
// alpha, which lets a test see what an earlier clip left in them.
AnimationClip CloseClip() { return {"close", 0.2f, {Key(0.0f, glm::vec3(1)), Key(0.2f, glm::vec3(0))}}; }

AnimationClip FadeClip() { return {"fade", 0.5f, {Key(0.0f, std::nullopt, std::nullopt, 1.0f), Key(0.5f, std::nullopt, std::nullopt, 0.0f)}}; }

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Runs a function in its OnStart, inside the update step of the first frame it sees.
class OnStartAction : public platform::Component {
public:
    // Must be set before the first frame runs, since calling an empty std::function throws.
    std::function<void()> action;
    void OnStart() override { action(); }
};

class AnimatorTest : public ::testing::Test {
protected:
    // Gives the door a position of 5 and a scale of 3, values that none of the clips here produce,
    // so an untouched property can be told from a written one. Each call makes another object
    // named "door" and points `probe` at the new one. The returned reference is valid as long as
    // that object lives in the engine's scene.
    Animator& MakeAnimator(std::vector<AnimationClip> clips) {
        GameObject& door = engine.GetScene().CreateObject("door");
        door.SetLocalPosition({5, 5, 5});
        door.SetLocalScale({3, 3, 3});
        probe = &door.AddComponent<TintProbe>();
        Animator& animator = door.AddComponent<Animator>();
        animator.clips = std::move(clips);
        return animator;
    }

    Engine engine{Engine::Options{}};
    TintProbe* probe = nullptr;
};

// A trigger set before frame 1 starts in frame 1, which shows time 0; frame k shows (k-1)/60 s.
TEST_F(AnimatorTest, TriggerPlaysItsClipWithInterpolatedValuesAndHoldsTheEnd) {
    // The wanted clip is second in the list, so picking the first clip regardless of trigger would
    // fail.
    Animator& animator = MakeAnimator({CloseClip(), OpenClip()});
    animator.SetTrigger("open");
    // Setting a trigger plays nothing by itself; the animator's next update has to take it up.
    EXPECT_FALSE(animator.IsPlaying());
    struct Check {
        int frame;
        float scale;
        glm::vec3 position;
        float alpha;
        bool playing;
    };
    // Frame 24 shows 23/60 s. For scale that is 8/60 s past the middle key, or 8/15 of the 0.25 s
    // to the last key, so 1.2 falls by 0.2 * 8/15. Position and alpha run over the whole 0.5 s and
    // stand at 23/30, giving x = 2 * 23/30 = 46/30. Frame 50 checks that the end pose holds.
    const std::vector<Check> checks = {
        {1, 0.0f, {0, 0, 0}, 0.0f, true},
        {11, 0.8f, {2.0f / 3, 4.0f / 3, 0}, 1.0f / 3, true},         // 1/6 s: 2/3 of the way to the overshoot
        {16, 1.2f, {1, 2, 0}, 0.5f, true},                           // on the middle key
        {24, 1.2f - 0.2f * 8 / 15, {46.0f / 30, 92.0f / 30, 0}, 23.0f / 30, true},
        {30, 1.2f - 0.2f * 14 / 15, {58.0f / 30, 116.0f / 30, 0}, 29.0f / 30, true},
        {31, 1.0f, {2, 4, 0}, 1.0f, false},                          // 0.5 s: the end, exactly
        {50, 1.0f, {2, 4, 0}, 1.0f, false},
    };
    int frame = 0;
    for (const Check& c : checks) {
        // Frames in the table are counted from the start, so just the difference is run: from
        // frame 1 to frame 11 is 10 more.
        engine.RunFrames(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE(frame);
        const GameObject& door = animator.Object();
        ExpectVec(door.LocalScale(), {c.scale, c.scale, 1.0f}, "scale");
        ExpectVec(door.LocalPosition(), c.position, "position");
        EXPECT_NEAR(probe->color.a, c.alpha, kTolerance);
        EXPECT_EQ(animator.IsPlaying(), c.playing);
        EXPECT_EQ(animator.CurrentClip(), "open");
    }
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(1.0f));  // the last key's value, not a near one
}

TEST_F(AnimatorTest, AlphaReachesEveryTintableAndLeavesTheRestAlone) {
    Animator& animator = MakeAnimator({FadeClip()});
    // A second tintable component on the same object, given a different colour so that a change to
    // red, green or blue would show.
    TintProbe& second = animator.Object().AddComponent<TintProbe>();
    second.color = {0.9f, 0.8f, 0.7f, 0.3f};
    animator.SetTrigger("fade");
    // Frame 16 shows 15/60 s, half of the 0.5 s fade, so alpha is 0.5. The write count is also 16,
    // because the first frame writes the value for time 0.
    engine.RunFrames(16);  // 0.25 s in
    for (const TintProbe* tint : {probe, &second}) {
        EXPECT_NEAR(tint->color.a, 0.5f, kTolerance);
        EXPECT_EQ(tint->writes, 16);
    }
    // This test never sets the first probe's colour, so 0.2 is the red that TintProbe starts with.
    EXPECT_EQ(probe->color.r, 0.2f);
    EXPECT_EQ(second.color.g, 0.8f);
    // The clip keys no scale or position.
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(3));
    EXPECT_EQ(animator.Object().LocalPosition(), glm::vec3(5));
}

TEST_F(AnimatorTest, UnknownTriggerIsReportedOnceAndChangesNothing) {
    Animator& animator = MakeAnimator({OpenClip()});
    animator.SetTrigger("open");
    engine.RunFrames(10);
    LogCapture log;
    // The wrong trigger is set twice within one frame and again six frames later. Still one line
    // is expected, so the report is remembered across updates and not just within one.
    animator.SetTrigger("slam");
    animator.SetTrigger("slam");
    engine.RunFrames(6);
    animator.SetTrigger("slam");
    EXPECT_EQ(log.Count("Animator on \"door\" has no clip for the trigger \"slam\""), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(animator.CurrentClip(), "open");
    EXPECT_TRUE(animator.IsPlaying());
    // The clip shows 0.25 s here, its 1.2 key. Had the unknown trigger restarted or paused it, the
    // scale would be lower.
    EXPECT_NEAR(animator.Object().LocalScale().x, 1.2f, kTolerance);  // frame 16: still on course
}

TEST_F(AnimatorTest, ASecondTriggerReplacesTheRunningClipOnTheNextUpdate) {
    Animator& animator = MakeAnimator({OpenClip(), CloseClip()});
    animator.SetTrigger("open");
    engine.RunFrames(10);
    animator.SetTrigger("close");
    // The trigger is waiting but not yet taken up, so the old clip is still the current one.
    EXPECT_EQ(animator.CurrentClip(), "open");
    engine.RunFrame();  // close starts at its time 0
    EXPECT_EQ(animator.CurrentClip(), "close");
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(1));
    // Six frames after its time 0, close is at 0.1 s, halfway from 1 to 0.
    engine.RunFrames(6);  // 0.1 s into close
    // Open had run 10 frames and last showed 9/60 s, which is 9/30 of its length. Its x of 2 *
    // 9/30 = 0.6 stays, since close has no position keys.
    EXPECT_NEAR(animator.Object().LocalScale().x, 0.5f, kTolerance);
    // Open's position and alpha keep what open last gave them.
    EXPECT_NEAR(animator.Object().LocalPosition().x, 2.0f * 9 / 30, kTolerance);
    // Twelve frames after its start close reaches 0.2 s, its end, and stops exactly on 0.
    engine.RunFrames(6);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(0));
}

TEST_F(AnimatorTest, ATriggerSetDuringAnUpdateStartsInTheNextFrame) {
    // The action updates before the animator, so the trigger is set before the animator's update.
    OnStartAction& action = engine.GetScene().CreateObject("action").AddComponent<OnStartAction>();
    Animator& animator = MakeAnimator({OpenClip()});
    // Assigned after the animator exists, because it captures it, and before the first frame, when
    // OnStart calls it.
    action.action = [&] { animator.SetTrigger("open"); };
    engine.RunFrame();
    EXPECT_FALSE(animator.IsPlaying());
    // The scale of 3 is still the one from MakeAnimator: in the frame that set the trigger, not
    // even the clip's time 0 was written.
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(3));
    engine.RunFrame();
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(0, 0, 1));
}

TEST_F(AnimatorTest, DefaultTriggerPlaysOnStart) {
    Animator& animator = MakeAnimator({OpenClip()});
    animator.defaultTrigger = "open";
    // The default trigger is taken up at the start, so frame 1 already shows time 0 and does not
    // lose a frame as a trigger set during an update does.
    engine.RunFrame();
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(0, 0, 1));
    // Frame 31 shows 30/60 s, the end of the clip.
    engine.RunFrames(30);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.Object().LocalPosition(), glm::vec3(2, 4, 0));

    LogCapture log;
    // Joins the running scene late, so its start comes in the next frame. An unknown default
    // trigger is reported with the same line as one set by code.
    Animator& other = MakeAnimator({OpenClip()});
    other.defaultTrigger = "shut";
    engine.RunFrame();
    EXPECT_FALSE(other.IsPlaying());
    EXPECT_EQ(log.Count("Animator on \"door\" has no clip for the trigger \"shut\""), 1);
}

TEST_F(AnimatorTest, AClipOfNoDurationSetsItsValuesAtOnce) {
    // With a duration of 0 there is no span to interpolate over. The first update must write the
    // single key's values and finish at once, without dividing by the duration.
    Animator& animator = MakeAnimator({{"snap", 0.0f, {Key(0.0f, glm::vec3(2), glm::vec3(1, 1, 1), 0.25f)}}});
    animator.SetTrigger("snap");
    engine.RunFrame();
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentClip(), "snap");
    EXPECT_EQ(animator.Object().LocalScale(), glm::vec3(2));
    EXPECT_EQ(animator.Object().LocalPosition(), glm::vec3(1));
    EXPECT_EQ(probe->color.a, 0.25f);
}

// The keys for scale and alpha are interleaved, so finding the neighbours of a time means skipping
// keys that leave the property empty. At 0.3 s scale lies between its keys at 0.2 and 0.4, giving
// 2, although the next key in the list sets alpha. At 0.6 s alpha is halfway between 0.4 and 0.8,
// giving 0.5.
TEST(AnimationClipSample, EachPropertyFollowsOnlyTheKeysThatSetIt) {
    const AnimationClip clip{"wobble", 1.0f,
                             {Key(0.2f, glm::vec3(1)), Key(0.4f, std::nullopt, std::nullopt, 0.0f),
                              Key(0.4f, glm::vec3(3)), Key(0.8f, std::nullopt, std::nullopt, 1.0f)}};
    struct Case {
        float time;
        float scale;
        float alpha;
    };
    const std::vector<Case> cases = {
        {0.0f, 1.0f, 0.0f},   // before the first key of each: its value
        {0.3f, 2.0f, 0.0f},
        {0.4f, 3.0f, 0.0f},   // on a key
        {0.6f, 3.0f, 0.5f},   // scale has no later key: it holds
        {1.0f, 3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const AnimationClip::Pose pose = clip.Sample(c.time);
        // Both optionals must hold a value before they are read below, so a failure here ends the
        // test.
        ASSERT_TRUE(pose.scale && pose.alpha) << c.time;
        // No key sets position, so the pose leaves it empty and a caller knows not to write it.
        EXPECT_FALSE(pose.position) << c.time;
        EXPECT_NEAR(pose.scale->x, c.scale, kTolerance) << c.time;
        EXPECT_NEAR(*pose.alpha, c.alpha, kTolerance) << c.time;
    }
}

TEST(AnimatorData, ClipsLoadCopyAndSave) {
    Engine engine{Engine::Options{}};
    const auto data = nlohmann::json::parse(R"({"name": "Door", "components": [{"type": "Animator",
        "defaultTrigger": "open",
        "clips": [{"trigger": "open", "keys": [{"time": 0, "scale": [0, 0]}, {"time": 0.5, "scale": [1, 1, 1], "alpha": 1}]},
                  {"trigger": "close", "duration": 1, "keys": [{"time": 0.25, "position": [0, 1, 0]}]}]}]})");
    ASSERT_TRUE(engine.Assets().AddTemplate(data, "inline.json"));
    GameObject* door = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Door"));
    ASSERT_NE(door, nullptr);
    const Animator* animator = door->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->clips.size(), 2u);
    EXPECT_EQ(animator->clips[0].duration, 0.5f);  // the last key's time
    // The file gives two numbers for scale and z becomes 0, not 1.
    EXPECT_EQ(animator->clips[0].keys[0].scale, glm::vec3(0, 0, 0));
    EXPECT_FALSE(animator->clips[0].keys[0].alpha);
    EXPECT_EQ(animator->clips[1].duration, 1.0f);

    const nlohmann::json saved = engine.Registry().Dump(*animator);
    // The whole clip is compared, so a key must be saved without members for the scale and alpha
    // it does not set.
    EXPECT_EQ(saved["clips"][1], nlohmann::json::parse(
                                     R"({"trigger": "close", "duration": 1.0, "keys": [{"time": 0.25, "position": [0, 1, 0]}]})"));
    EXPECT_EQ(saved["defaultTrigger"], "open");

    // The default trigger starts open in frame 1, and frame 31 shows 0.5 s, its end. This shows
    // that the clips of an instantiated copy play, not just that they were loaded.
    engine.RunFrames(31);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(door->LocalScale(), glm::vec3(1));
}

TEST(AnimatorData, BadClipsFailWithALineNamingTheMistake) {
    struct Case {
        const char* what;
        const char* clips;
        const char* reason;
    };
    // Each case breaks one rule and expects the place as well as the reason: [0] is the clip and
    // "keys"[1] the key within it. The last case is not an array, so its reason has no index.
    const std::vector<Case> cases = {
        {"no trigger", R"([{"keys": [{"time": 0, "alpha": 1}]}])", "[0]: the clip has no \"trigger\""},
        {"no keys", R"([{"trigger": "open", "keys": []}])", "[0]: the clip \"open\" has no keys"},
        {"keys out of order", R"([{"trigger": "open", "keys": [{"time": 0.4, "alpha": 1}, {"time": 0.2, "alpha": 0}]}])",
         "[0]: \"keys\"[1]: time 0.2 comes before the previous key's 0.4"},
        {"key past the end", R"([{"trigger": "open", "duration": 0.5, "keys": [{"time": 0.7, "alpha": 1}]}])",
         "[0]: \"keys\"[0]: time 0.7 is past the clip's duration 0.5"},
        {"alpha above 1", R"([{"trigger": "open", "keys": [{"time": 0, "alpha": 2}]}])",
         "[0]: \"keys\"[0]: \"alpha\": expected a number from 0 to 1, found 2"},
        {"key sets nothing", R"([{"trigger": "open", "keys": [{"time": 0}]}])",
         "[0]: \"keys\"[0]: the key sets none of scale, position, alpha"},
        {"misspelt member", R"([{"trigger": "open", "keys": [{"time": 0, "scael": [1, 1]}]}])",
         "[0]: \"keys\"[0]: unknown key member \"scael\" (time, scale, position, alpha)"},
        {"bad scale", R"([{"trigger": "open", "keys": [{"time": 0, "scale": 2}]}])",
         "[0]: \"keys\"[0]: \"scale\": expected an array of 3 numbers, found 2"},
        {"negative time", R"([{"trigger": "open", "keys": [{"time": -1, "alpha": 1}]}])",
         "[0]: \"keys\"[0]: \"time\": expected seconds of 0 or more, found -1"},
        {"unknown clip member", R"([{"trigger": "open", "loop": true, "keys": [{"time": 0, "alpha": 1}]}])",
         "[0]: unknown clip member \"loop\" (trigger, duration, keys)"},
        {"not a list", R"({"trigger": "open"})", "expected an array, found {\"trigger\":\"open\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own engine, so a template named Door from one case cannot affect the
        // next.
        Engine engine{Engine::Options{}};
        nlohmann::json data = {{"name", "Door"}, {"components", {{{"type", "Animator"}}}}};
        // Put in after the rest is built, so that each case can spell its clips as plain JSON
        // text, mistakes included.
        data["components"][0]["clips"] = nlohmann::json::parse(c.clips);
        LogCapture log;
        EXPECT_FALSE(engine.Assets().AddTemplate(data, "inline.json"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text,
                  std::string("inline.json: root \"Door\" > components[0] \"Animator\": field \"clips\": ") + c.reason);
    }
}

}  // namespace
