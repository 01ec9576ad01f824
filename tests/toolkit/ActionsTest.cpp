/*
 * Builds sequences with game::Actions, runs them on a headless engine and checks frame by frame
 * what they write to their targets. A host component starts a sequence; its first step runs inside
 * the start call and later steps run in the engine's frames, so n frames after the start n + 1
 * steps have been taken. At 60 frames a second, 0.2 s is twelve steps, which is where the expected
 * twelfths come from. A frame has to run before a start so that the first step has a frame delta
 * to use. RotateAgainstTarget is the exception: it is called directly and turns its object on the
 * spot.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/EngineFixture.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/Actions.h"

namespace {

// The thirteen steps are the one inside StartSequence plus twelve frames. The fade adds 1/12 of
// progress per step, and because the rounded sum after twelve is still below 1, one more step is
// needed to reach the end and write the exact target.
TEST(ActionsTest, FadeToWritesFromTheStartingFrameAndLandsExactlyOnTheThirteenthStep) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::GameObject& object = engine.GetScene().CreateObject("panel");
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& host = engine.GetScene().CreateObject("host").AddComponent<testsupport::Recorder>();

    engine.RunFrame();  // a frame delta of 1/60 s is now in force
    platform::SequenceHandle fade = host.StartSequence(game::Actions::FadeTo(image.Self<platform::Image>(), 0.0f, 0.2f));
    // One step of 1/60 s out of 0.2 s is 1/12 of the way from alpha 1 to 0, which leaves 11/12.
    EXPECT_FLOAT_EQ(image.GetColor().a, 11.0f / 12.0f);  // the first step already advances
    engine.RunFrames(11);
    EXPECT_GT(image.GetColor().a, 0.0f);  // twelve float additions of 1/12 stay just under 1
    engine.RunFrame();
    // The comparison is exact on purpose: the landing step must give the target itself, not a
    // value with rounding left in it.
    EXPECT_EQ(image.GetColor().a, 0.0f);
    // The step that writes the target does not end the sequence. It ends when it is resumed in the
    // next frame, so code that waits on the handle sees the end one frame after the final value.
    EXPECT_TRUE(fade.IsRunning());
    engine.RunFrame();
    EXPECT_FALSE(fade.IsRunning());
    // Red, green and blue are compared exactly because a fade may change nothing but alpha.
    EXPECT_EQ(image.GetColor().r, 0.2f);
    EXPECT_EQ(image.GetColor().g, 0.4f);
    EXPECT_EQ(image.GetColor().b, 0.6f);

    // The image going away ends the fade quietly.
    image.SetColor({1, 1, 1, 0});
    fade = host.StartSequence(game::Actions::FadeTo(image.Self<platform::Image>(), 1.0f, 1.0f));
    // The fade has a full second to run and has barely begun, so its end can only come from the
    // loss of its target. From here on neither the object nor the image may be read; the handle is
    // all the test still uses.
    engine.GetScene().DestroyImmediate(object);
    engine.RunFrames(2);
    EXPECT_FALSE(fade.IsRunning());
}

// The target differs between the axes, so a zoom that used one factor for all three, or left z
// alone, would fail here.
TEST(ActionsTest, ZoomToScalesAllThreeAxesAndLandsOnTheTarget) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::GameObject& box = engine.GetScene().CreateObject("box");
    auto& host = engine.GetScene().CreateObject("host").AddComponent<testsupport::Recorder>();
    engine.RunFrame();
    platform::SequenceHandle zoom = host.StartSequence(game::Actions::ZoomTo(box.Self(), {1.1f, 1.1f, 0.0f}, 0.2f));
    // 1/12 of the way from (1, 1, 1) in the starting frame; z heads for 0 too.
    EXPECT_NEAR(box.LocalScale().x, 1.0f + 0.1f / 12.0f, 1e-6f);
    // z goes from 1 to 0, so after one step of twelve it stands at 11/12, while x has gained a
    // twelfth of 0.1.
    EXPECT_NEAR(box.LocalScale().z, 11.0f / 12.0f, 1e-6f);
    // With the step taken at the start this makes thirteen, the same count as for a fade of 0.2 s.
    engine.RunFrames(12);
    EXPECT_EQ(box.LocalScale(), glm::vec3(1.1f, 1.1f, 0.0f));
    engine.RunFrame();
    EXPECT_FALSE(zoom.IsRunning());
}

using platform::Color;
using platform::GameObject;
using platform::SequenceHandle;

// A headless engine stepped at `fps`, one frame run so that its frame delta is in force, and a
// host for the sequences.
struct Stage {
    // The engine is built in the initializer list because the body already needs its scene. The
    // frame is run last, after the host exists, so a sequence can be started as soon as the
    // constructor returns.
    explicit Stage(double fps = 60.0) : engine{testsupport::HeadlessOptions(fps)} {
        host = &engine.GetScene().CreateObject("host").AddComponent<testsupport::Recorder>();
        engine.RunFrame();
    }
    GameObject& Make(const std::string& name) { return engine.GetScene().CreateObject(name); }
    // Takes the sequence by value and moves it on to the host, so a caller holding one in a
    // variable has to std::move it in. The first step has already run when this returns.
    SequenceHandle Start(platform::Sequence sequence) { return host->StartSequence(std::move(sequence)); }

    platform::Engine engine;
    // Points at a component that lives in the engine's scene. The stage does not own it
    // separately, so it is valid only while the engine and the "host" object exist.
    testsupport::Recorder* host = nullptr;
};

// Every other alpha fade follows the UI image's steps on its own colour, rgb kept.
TEST(ActionsTest, EveryFadeToWritesItsOwnColourWithTheSameSteps) {
    // One kind of drawing: how to put it on an object, fade it and read its colour back. This lets
    // a single loop check types whose colours are reached in different ways.
    struct Case {
        const char* name;
        // Puts the drawing on the object with the given colour; returns the fade and a reader.
        std::function<std::pair<platform::Sequence, std::function<Color()>>(GameObject&, Color)> make;
    };
    // The readers capture their component by reference, so they may be called only while the
    // object they were made on is alive. In the loop below that is the lifetime of the stage.
    const Case cases[] = {
        {"sprite on a scene object",
         [](GameObject& o, Color c) {
             auto& sr = o.AddComponent<platform::SpriteRenderer>();
             sr.SetColor(c);
             // The scene object's own handle is passed here, so the fade has to find the sprite
             // renderer on it. The next case hands over the renderer directly.
             return std::pair{game::Actions::FadeTo(o.Self(), 0.0f, 0.2f), std::function<Color()>([&sr] { return sr.GetColor(); })};
         }},
        {"sprite component",
         [](GameObject& o, Color c) {
             auto& sr = o.AddComponent<platform::SpriteRenderer>();
             sr.SetColor(c);
             return std::pair{game::Actions::FadeTo(sr.Self<platform::SpriteRenderer>(), 0.0f, 0.2f),
                              std::function<Color()>([&sr] { return sr.GetColor(); })};
         }},
        {"particle emitter",
         [](GameObject& o, Color c) {
             auto& emitter = o.AddComponent<platform::ParticleEmitter>();
             // The fade is read back through the start colour alone, so the emitter has no need to
             // play.
             emitter.playOnAwake = false;
             emitter.SetStartColor(c);
             return std::pair{game::Actions::FadeTo(emitter.Self<platform::ParticleEmitter>(), 0.0f, 0.2f),
                              std::function<Color()>([&emitter] { return emitter.StartColor(); })};
         }},
        {"UI text",
         [](GameObject& o, Color c) {
             auto& text = o.AddComponent<platform::Text>();
             text.SetColor(c);
             return std::pair{game::Actions::FadeTo(text.Self<platform::Text>(), 0.0f, 0.2f),
                              std::function<Color()>([&text] { return text.GetColor(); })};
         }},
        {"text in the world",
         [](GameObject& o, Color c) {
             auto& text = o.AddComponent<platform::WorldText>();
             text.color = c;
             return std::pair{game::Actions::FadeTo(text.Self<platform::WorldText>(), 0.0f, 0.2f),
                              std::function<Color()>([&text] { return text.color; })};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case keeps the frame counts and objects of one kind from
        // affecting the next.
        Stage stage;
        GameObject& object = stage.Make("drawn");
        // The fade is built but has not taken a step yet; the reader stays usable after the fade
        // has been moved into Start.
        auto [fade, colour] = c.make(object, {0.2f, 0.4f, 0.6f, 1.0f});
        SequenceHandle running = stage.Start(std::move(fade));
        EXPECT_FLOAT_EQ(colour().a, 11.0f / 12.0f);
        stage.engine.RunFrames(11);
        EXPECT_GT(colour().a, 0.0f);
        stage.engine.RunFrame();
        // Checks the landing and the untouched rgb in one exact comparison, at the thirteenth
        // step.
        EXPECT_EQ(colour(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
        EXPECT_TRUE(running.IsRunning());
        stage.engine.RunFrame();
        EXPECT_FALSE(running.IsRunning());
    }
}

// Both ways of naming the target, by scene object and by transform, must behave alike. The start
// position is read at the first step and not when the sequence is built, so a sequence can be
// prepared before its object is put in place.
TEST(ActionsTest, MoveFormsLandExactlyAndReadTheirStartWhenStarted) {
    using Build = std::function<platform::Sequence(GameObject&, glm::vec3, float)>;
    const std::pair<const char*, Build> forms[] = {
        {"scene object", [](GameObject& o, glm::vec3 p, float d) { return game::Actions::Move(o.Self(), p, d); }},
        {"transform",
         [](GameObject& o, glm::vec3 p, float d) { return game::Actions::Move(game::TransformRef(o.Self()), p, d); }},
    };
    for (const auto& [name, build] : forms) {
        SCOPED_TRACE(name);
        Stage stage;
        GameObject& box = stage.Make("box");
        const glm::vec3 target{0.7f, -2.3f, 0.1f};
        platform::Sequence move = build(box, target, 0.2f);
        box.SetLocalPosition({1.0f, 1.0f, 1.0f});  // building read nothing: the move starts from here
        SequenceHandle running = stage.Start(std::move(move));
        // x goes from 1.0 to 0.7, so the first step moves it by -0.3 / 12 to 0.975. Had the start
        // been read when the move was built, x would be near 0.058.
        EXPECT_NEAR(box.LocalPosition().x, 1.0f + (0.7f - 1.0f) / 12.0f, 1e-6f);
        stage.engine.RunFrames(11);
        // After twelve steps the summed progress is a hair below 1, so the box is very near the
        // target but not on it.
        EXPECT_NE(box.LocalPosition(), target);
        stage.engine.RunFrame();
        EXPECT_EQ(box.LocalPosition(), target);
        stage.engine.RunFrame();
        EXPECT_FALSE(running.IsRunning());

        // No time to take: straight to the target in the starting frame.
        const glm::vec3 back{3.0f, 3.0f, 3.0f};
        // A duration of zero must not lead to a division that spoils the position: the write
        // happens inside Start, before any further frame.
        stage.Start(build(box, back, 0.0f));
        EXPECT_EQ(box.LocalPosition(), back);
    }
}

// This move counts steps instead of measuring time: 0.2 s is ten steps whatever the frame rate.
// Ten steps take about 0.33 s at 30 frames a second and about 0.07 s at 144, so the duration holds
// in real time only at 50.
TEST(ActionsTest, MoveWithFixedTimeLandsOnTheTenthFrameAtAnyFrameRate) {
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        Stage stage(fps);
        GameObject& box = stage.Make("box");
        const glm::vec3 target{5.0f, -1.0f, 0.0f};
        SequenceHandle move = stage.Start(game::Actions::MoveWithFixedTime(box.Self(), target, 0.2f));
        EXPECT_NEAR(box.LocalPosition().x, 0.5f, 1e-6f);  // a tenth, however long the frame
        // Nine steps have now been taken, the first of them in Start: 9/10 of the way from 0 to 5
        // is 4.5.
        stage.engine.RunFrames(8);
        EXPECT_NEAR(box.LocalPosition().x, 4.5f, 1e-5f);
        stage.engine.RunFrame();
        EXPECT_EQ(box.LocalPosition(), target);
        stage.engine.RunFrame();
        EXPECT_FALSE(move.IsRunning());
    }
}

// Both ways of ending a sequence early must freeze the value: no jump to the target and no return
// to the start.
TEST(ActionsTest, StoppingOrDeactivatingTheHostLeavesTheValueWhereItIs) {
    for (bool deactivate : {true, false}) {
        SCOPED_TRACE(deactivate ? "host deactivated" : "sequence stopped");
        Stage stage;
        GameObject& box = stage.Make("box");
        SequenceHandle zoom = stage.Start(game::Actions::ZoomTo(box.Self(), {3.0f, 3.0f, 3.0f}, 0.2f));
        stage.engine.RunFrames(5);  // six steps of twelve
        if (deactivate) {
            // It is the host that is switched off, not the box. A sequence depends on the object
            // that runs it, even when it changes another one.
            stage.host->Object().SetActive(false);
        } else {
            zoom.Stop();
        }
        // Six steps were left, so twenty frames are more than enough for the zoom to reach 3 if it
        // were still going. Staying at 2, halfway from 1 to 3, shows that nothing was written
        // after the end.
        stage.engine.RunFrames(20);
        EXPECT_FALSE(zoom.IsRunning());
        EXPECT_NEAR(box.LocalScale().x, 2.0f, 1e-5f);
        EXPECT_NEAR(box.LocalScale().z, 2.0f, 1e-5f);
    }
}

// Each member ends quietly, writing nothing more, once its target has gone.
TEST(ActionsTest, TheTargetGoingAwayEndsTheSequenceQuietly) {
    using Build = std::function<platform::Sequence(GameObject&)>;
    // One entry per kind of target or overload. Apart from RotateAlways, which has no duration,
    // the sequences get a full second, so none of them can finish by itself in the few frames run
    // below.
    const std::pair<const char*, Build> members[] = {
        {"Move", [](GameObject& o) { return game::Actions::Move(o.Self(), {1, 1, 1}, 1.0f); }},
        {"MoveWithFixedTime", [](GameObject& o) { return game::Actions::MoveWithFixedTime(o.Self(), {1, 1, 1}, 1.0f); }},
        {"ZoomTo", [](GameObject& o) { return game::Actions::ZoomTo(o.Self(), {2, 2, 2}, 1.0f); }},
        {"FadeTo sprite object", [](GameObject& o) { return game::Actions::FadeTo(o.Self(), 0.0f, 1.0f); }},
        {"ChangeColor sprite object", [](GameObject& o) { return game::Actions::ChangeColor(o.Self(), Color{0, 0, 0, 0}, 1.0f); }},
        {"ChangeColor image",
         [](GameObject& o) { return game::Actions::ChangeColor(o.GetComponent<platform::Image>()->Self<platform::Image>(), Color{0, 0, 0, 0}, 1.0f); }},
        {"RotateTo angles", [](GameObject& o) { return game::Actions::RotateTo(o.Self(), glm::vec3(0, 0, 90), 1.0f); }},
        {"RotateTo rotation", [](GameObject& o) { return game::Actions::RotateTo(o.Self(), glm::quat(0, 0, 0, 1), 1.0f); }},
        {"RotateBy", [](GameObject& o) { return game::Actions::RotateBy(o.Self(), {0, 0, 90}, 1.0f); }},
        {"RotateAlways", [](GameObject& o) { return game::Actions::RotateAlways(o.Self(), {0, 0, 1}, 90.0f); }},
        {"DoShake", [](GameObject& o) { return game::Actions::DoShake(o.Self(), 1.0f, 0.5f, 10.0f); }},
        {"Jump", [](GameObject& o) { return game::Actions::Jump(o.Self(), {0, 0, 0}, {1, 0, 0}, 1.0f, 1.0f); }},
    };
    for (const auto& [name, build] : members) {
        SCOPED_TRACE(name);
        Stage stage;
        GameObject& object = stage.Make("target");
        // Both components have to be there before build is called: the image entry dereferences
        // the result of GetComponent straight away, and the sprite entries need a renderer to work
        // on.
        object.AddComponent<platform::SpriteRenderer>();
        object.AddComponent<platform::Image>();
        SequenceHandle running = stage.Start(build(object));
        // Makes sure the sequence got going at all; otherwise the check after the destruction
        // would pass for one that had ended at once.
        EXPECT_TRUE(running.IsRunning());
        stage.engine.GetScene().DestroyImmediate(object);
        // Gives the sequence a chance to be resumed and to notice the loss. The destroyed object
        // is not touched again.
        stage.engine.RunFrames(2);
        EXPECT_FALSE(running.IsRunning());
    }

    // A scene object that is not drawn by a sprite has nothing to fade or colour.
    Stage stage;
    GameObject& bare = stage.Make("bare");
    // The sequence ends inside Start, so the handle already reports it as finished without a frame
    // being run.
    EXPECT_FALSE(stage.Start(game::Actions::FadeTo(bare.Self(), 0.0f, 1.0f)).IsRunning());
    EXPECT_FALSE(stage.Start(game::Actions::ChangeColor(bare.Self(), Color{0, 0, 0, 0}, 1.0f)).IsRunning());
}

// The two forms differ in what they write in the first and last steps. The image form advances at
// once and writes the exact target; the sprite form begins with a step that changes nothing and
// ends without a final write, so it stays a tiny distance away.
TEST(ActionsTest, ChangeColorLandsOnAUiImageButStopsShortOnASprite) {
    const Color start{0.0f, 0.0f, 0.0f, 1.0f};
    const Color target{1.0f, 0.5f, 0.25f, 0.0f};

    Stage stage;
    auto& image = stage.Make("image").AddComponent<platform::Image>();
    image.SetColor(start);
    SequenceHandle change = stage.Start(game::Actions::ChangeColor(image.Self<platform::Image>(), target, 0.2f));
    // Red runs from 0 to 1, so its value shows directly how much of the way has been covered: 1/12
    // after the first step.
    EXPECT_NEAR(image.GetColor().r, 1.0f / 12.0f, 1e-6f);
    stage.engine.RunFrame();
    // From the colour of the previous step: faster than the straight line's 2/12.
    EXPECT_NEAR(image.GetColor().r, 1.0f - (11.0f / 12.0f) * (10.0f / 12.0f), 1e-5f);
    // Thirteen steps in total. Each takes a growing share of what is left, and the last takes the
    // whole of it, which is why the image ends exactly on the target.
    stage.engine.RunFrames(11);
    EXPECT_EQ(image.GetColor(), target);
    stage.engine.RunFrame();
    EXPECT_FALSE(change.IsRunning());

    auto& sprite = stage.Make("sprite").AddComponent<platform::SpriteRenderer>();
    sprite.SetColor(start);
    // 0.21 s is 12.6 frames at 60 a second. The end falls well between two frames, so rounding in
    // the summed time cannot shift the frame count checked below.
    change = stage.Start(game::Actions::ChangeColor(sprite.Object().Self(), target, 0.21f));
    EXPECT_EQ(sprite.GetColor(), start);  // the starting step leaves the colour as it is
    int frames = 0;
    // The limit of 100 turns a sequence that never ends into a failed check instead of a test that
    // hangs.
    while (change.IsRunning() && frames < 100) {
        stage.engine.RunFrame();
        ++frames;
        EXPECT_NE(sprite.GetColor(), target) << "after frame " << frames;
    }
    EXPECT_FALSE(change.IsRunning());
    EXPECT_EQ(frames, 13);  // twelve writes, then the step that reaches the end writes nothing
    // What remains is the product of the shares left over by the twelve writes, (1 - 1/12.6) down
    // to (1 - 12/12.6). That is less than a hundred-thousandth of the way, near enough for this
    // tolerance but not equal to the target.
    EXPECT_NEAR(sprite.GetColor().r, target.r, 1e-4f);
    EXPECT_NEAR(sprite.GetColor().a, target.a, 1e-4f);

    // No time to take: the target at once.
    stage.Start(game::Actions::ChangeColor(sprite.Object().Self(), start, 0.0f));
    // With zero duration the sprite form does write the target exactly, unlike its timed run
    // above.
    EXPECT_EQ(sprite.GetColor(), start);
}

// The path is a straight line from start to end with a lift in y added, which is greatest at half
// time and gone at the end. The height argument of 1 is that greatest lift.
TEST(ActionsTest, JumpArcsOverTheLineAndEndsExactlyOnTheEnd) {
    using Build = std::function<platform::Sequence(GameObject&, float)>;
    const std::pair<const char*, Build> members[] = {
        {"Jump", [](GameObject& o, float d) { return game::Actions::Jump(o.Self(), {0, 0, 0}, {2, 0, 0}, d, 1.0f); }},
        {"JumpTo", [](GameObject& o, float d) { return game::Actions::JumpTo(o.Self(), {0, 0, 0}, {2, 0, 0}, d, 1.0f); }},
    };
    for (const auto& [name, build] : members) {
        SCOPED_TRACE(name);
        Stage stage;
        GameObject& ball = stage.Make("ball");
        ball.SetLocalPosition({9.0f, 9.0f, 9.0f});  // the start comes from the arguments, not the object
        SequenceHandle jump = stage.Start(build(ball, 0.5f));
        // 0.5 s is thirty steps, so the first covers 1/30 of the two units along x.
        EXPECT_NEAR(ball.LocalPosition().x, 2.0f / 30.0f, 1e-6f);
        stage.engine.RunFrames(14);  // fifteen steps of thirty: half time
        EXPECT_NEAR(ball.LocalPosition().x, 1.0f, 1e-5f);
        // Both ends lie at y = 0, so the whole of y here is the lift, at its full height of 1.
        EXPECT_NEAR(ball.LocalPosition().y, 1.0f, 1e-5f);
        EXPECT_EQ(ball.LocalPosition().z, 0.0f);
        int frames = 0;
        while (jump.IsRunning() && frames < 100) {
            // Checked before each frame on the way down: the ball must not dip below the line
            // between the two ends.
            EXPECT_GE(ball.LocalPosition().y, 0.0f);
            stage.engine.RunFrame();
            ++frames;
        }
        // Exact in y as well, so no remainder of the lift may survive the landing.
        EXPECT_EQ(ball.LocalPosition(), glm::vec3(2.0f, 0.0f, 0.0f));

        // A frame much longer than the jump lands without a lift left over.
        Stage slow(1.0);
        GameObject& other = slow.Make("ball");
        // One frame lasts 1 s, 2.5 times the jump of 0.4 s. The first step has to stop at the end
        // of the path, since going on would overshoot in x and drop the ball below the line.
        slow.Start(build(other, 0.4f));
        EXPECT_EQ(other.LocalPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
    }
}

TEST(ActionsTest, RotationsLandOnTheirTargets) {
    // glm::roll gives the angle about z in radians. It serves as the whole angle here because the
    // rotations it is used on turn about z alone.
    const auto degreesAboutZ = [](const glm::quat& q) { return glm::degrees(glm::roll(q)); };

    // Local rotation to Euler angles, each step from the previous one.
    {
        Stage stage;
        GameObject& arrow = stage.Make("arrow");
        SequenceHandle turn = stage.Start(game::Actions::RotateTo(arrow.Self(), glm::vec3(0, 0, 90), 0.2f));
        // 90 degrees over twelve steps is 7.5 for the first.
        EXPECT_NEAR(degreesAboutZ(arrow.LocalRotation()), 7.5f, 1e-3f);
        stage.engine.RunFrame();
        // The second step covers 2/12 of the 82.5 degrees still left, not of the full 90, and so
        // reaches 21.25 where an even turn would be at 15.
        EXPECT_NEAR(degreesAboutZ(arrow.LocalRotation()), 90.0f - 82.5f * (10.0f / 12.0f), 1e-3f);
        stage.engine.RunFrames(11);
        EXPECT_EQ(arrow.LocalRotation(), platform::Transform::FromEuler({0, 0, 90}));
        stage.engine.RunFrame();
        EXPECT_FALSE(turn.IsRunning());
    }
    // World rotation to a rotation, under a turned parent.
    {
        Stage stage;
        GameObject& parent = stage.Make("parent");
        parent.SetLocalEulerAngles({0, 0, 30});
        // The child starts without a rotation of its own, so its world rotation is the parent's 30
        // degrees. A turn that mixed up local and world rotation would give other angles below.
        GameObject& arrow = stage.engine.GetScene().CreateObject("arrow", &parent);
        const glm::quat target = glm::angleAxis(glm::radians(120.0f), glm::vec3(0, 0, 1));
        SequenceHandle turn = stage.Start(game::Actions::RotateTo(arrow.Self(), target, 0.2f));
        stage.engine.RunFrames(5);
        // This form interpolates from the rotation it started with, so six of twelve steps are
        // exactly half the way, unlike the Euler form above.
        EXPECT_NEAR(degreesAboutZ(arrow.Rotation()), 75.0f, 1e-2f);  // halfway from 30 to 120
        stage.engine.RunFrames(7);
        // The world rotation is composed from parent and child, which brings rounding, so the
        // match is tested by a dot product near 1 rather than by equality.
        EXPECT_NEAR(glm::dot(arrow.Rotation(), target), 1.0f, 1e-6f);
        stage.engine.RunFrame();
        EXPECT_FALSE(turn.IsRunning());
    }
    // A turn by angles from a rotated start.
    {
        Stage stage;
        GameObject& arrow = stage.Make("arrow");
        arrow.SetLocalEulerAngles({0, 0, 30});
        SequenceHandle turn = stage.Start(game::Actions::RotateBy(arrow.Self(), {0, 0, 60}, 0.2f));
        // One step in Start and thirteen in frames: twelve for the turn, one to land and one to
        // end. The angles are added to the start, so 30 + 60 gives 90.
        stage.engine.RunFrames(13);
        EXPECT_FALSE(turn.IsRunning());
        EXPECT_NEAR(degreesAboutZ(arrow.Rotation()), 90.0f, 1e-3f);
    }
}

// The wheel is tilted first so that its own z axis and the world's differ; a turn about the wrong
// one would show. The axis has length 2 to show that its length does not change the speed of 90
// degrees a second.
TEST(ActionsTest, RotateAlwaysKeepsTurningAboutItsOwnAxis) {
    Stage stage;
    GameObject& wheel = stage.Make("wheel");
    const glm::quat tilted = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    wheel.SetLocalRotation(tilted);
    SequenceHandle spin = stage.Start(game::Actions::RotateAlways(wheel.Self(), {0, 0, 2}, 90.0f));
    stage.engine.RunFrames(59);  // sixty steps of 1.5 degrees
    // Multiplying the turn on the right applies it in the wheel's own frame, before the tilt.
    const glm::quat quarter = tilted * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped before comparing with 1.
    EXPECT_NEAR(std::abs(glm::dot(wheel.LocalRotation(), quarter)), 1.0f, 1e-5f);
    stage.engine.RunFrames(600);
    EXPECT_TRUE(spin.IsRunning());
    // 600 more frames at 1.5 degrees are 900 degrees on top of the first 90. The tolerance below
    // is wider because rounding builds up over the many steps.
    const glm::quat later = tilted * glm::angleAxis(glm::radians(90.0f + 900.0f), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(wheel.LocalRotation(), later)), 1.0f, 1e-4f);

    // Without an axis it turns nowhere, and keeps running.
    GameObject& still = stage.Make("still");
    SequenceHandle idle = stage.Start(game::Actions::RotateAlways(still.Self(), {0, 0, 0}, 90.0f));
    stage.engine.RunFrames(10);
    EXPECT_TRUE(idle.IsRunning());
    // glm's constructor takes w first, so this is the identity. Exact equality shows that a zero
    // axis has not let any NaN or drift into the rotation.
    EXPECT_EQ(still.LocalRotation(), glm::quat(1, 0, 0, 0));
}

// While shaking, x and y are offsets from the parent's origin and not from where the box was, and
// z is left alone. The shake dies out at (0, 0, z), and one last step then goes from there towards
// the resting place.
TEST(ActionsTest, DoShakeShakesAroundTheOriginAndGoesBackPartOfTheWay) {
    struct Case {
        float duration;
        glm::vec3 end;  // where a shake that starts at rest (4, 2, 1) ends
    };
    // In both cases the share of the way back equals the duration: 0.5 takes (0, 0, 1) halfway to
    // (4, 2, 1), which is (2, 1, 1), and 1.0 goes all the way.
    for (const Case& c : {Case{0.5f, {2.0f, 1.0f, 1.0f}}, Case{1.0f, {4.0f, 2.0f, 1.0f}}}) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration);
        Stage stage;
        GameObject& box = stage.Make("box");
        const glm::vec3 rest{4.0f, 2.0f, 1.0f};
        box.SetLocalPosition(rest);
        const float magnitude = 0.3f;
        SequenceHandle shake = stage.Start(game::Actions::DoShake(box.Self(), c.duration, magnitude, 10.0f));
        // Starts with the position after the first step, which Start has already run, so the list
        // holds one entry per step.
        std::vector<glm::vec3> positions{box.LocalPosition()};
        while (shake.IsRunning() && positions.size() < 200) {
            stage.engine.RunFrame();
            positions.push_back(box.LocalPosition());
        }
        ASSERT_FALSE(shake.IsRunning());
        // The indices below count back from the unsigned size, and size() - 3 would wrap round to
        // a huge number for a shorter list. An ASSERT leaves the test before that can happen.
        ASSERT_GE(positions.size(), 3u);
        // The last frame only ends the sequence; the one before goes back from the last shake.
        const glm::vec3 final = positions.back();
        const glm::vec3 lastShaken = positions[positions.size() - 3];
        EXPECT_EQ(positions[positions.size() - 2], final);
        EXPECT_EQ(lastShaken, glm::vec3(0.0f, 0.0f, rest.z));  // died out to the parent's origin
        EXPECT_FLOAT_EQ(final.x, c.end.x);
        EXPECT_FLOAT_EQ(final.y, c.end.y);
        EXPECT_FLOAT_EQ(final.z, c.end.z);

        bool moved = false;
        // The last two entries are left out because they hold the way back, where x may be as
        // large as 4 and break the limit. Writing i + 2 < size() avoids subtracting from an
        // unsigned value.
        for (size_t i = 0; i + 2 < positions.size(); ++i) {
            EXPECT_LE(std::abs(positions[i].x), magnitude);
            EXPECT_LE(std::abs(positions[i].y), magnitude);
            EXPECT_EQ(positions[i].z, rest.z);
            moved = moved || positions[i] != positions[0];
        }
        // Without this, a box that sat still within the limits would pass the checks in the loop.
        EXPECT_TRUE(moved);
    }
}

// No sequence is involved: one call makes one turn, scaled by the frame delta that the stage's
// first frame put in force. Calls can therefore be repeated without running frames in between.
TEST(ActionsTest, RotateAgainstTargetTurnsItsUpAxisTowardsTheTarget) {
    Stage stage;
    GameObject& eye = stage.Make("eye");
    GameObject& light = stage.Make("light");
    eye.SetPosition({1.0f, 1.0f, 0.0f});
    light.SetPosition({3.0f, 1.0f, 0.0f});  // to the right: a turn of -90 degrees about z
    game::Actions::RotateAgainstTarget(eye.Self(), light.Self());
    // One call covers 8 × 1/60 of the remaining angle: 90 × 8 / 60 = 12 degrees, negative because
    // the turn is clockwise.
    EXPECT_NEAR(glm::degrees(glm::roll(eye.Rotation())), -90.0f * 8.0f / 60.0f, 1e-3f);
    // Each call leaves 52/60 of the angle, so the turn slows down as it closes in. After 120 more
    // calls the rest is far below the tolerance.
    for (int i = 0; i < 120; ++i) game::Actions::RotateAgainstTarget(eye.Self(), light.Self());
    const glm::vec3 up = eye.Rotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.x, 1.0f, 1e-4f);
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);

    // Nothing to face: no target, or both at one place.
    const glm::quat before = eye.Rotation();
    light.SetPosition(eye.Position());
    game::Actions::RotateAgainstTarget(eye.Self(), light.Self());
    game::Actions::RotateAgainstTarget(eye.Self(), nullptr);
    // Exact equality: with no direction to turn to, the rotation must be left as it was, not
    // recomputed.
    EXPECT_EQ(eye.Rotation(), before);
}

}  // namespace
