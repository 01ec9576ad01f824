/*
 * Pins down the timing and state of a sound source by running the engine frame by frame and
 * reading back playing, paused, position and the device's count of active sounds. Nothing here is
 * heard or waits for real time: the fixture's engine is silent and its frames are 1/60 s each, so
 * a second of sound is 60 counted frames. Actions called directly from a test fall between frames,
 * while DuringNextFrame puts them inside an update, which shifts the end by one frame. Expected
 * log lines are checked word for word through a capture opened just before the calls under test.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AudioFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"

using audiotest::AudioTest;
using audiotest::kFrame;
using platform::AudioSource;
using platform::LogCapture;

namespace {

// Distance between two positions of a looping 1 s clip, across the wrap.
double LoopDistance(double a, double b) {
    // Both positions must lie in 0..1. For 0.999 and 0.001 the plain difference is 0.998, but
    // across the wrap they are 0.002 apart.
    const double d = std::fabs(a - b);
    return std::min(d, 1.0 - d);
}

}  // namespace

// The rule: a sound started during frame S (or between frames S and S+1) counts the deltas of
// frames S+1, S+2, ... times pitch, and stops in the frame whose delta reaches the clip's end.
// So the 1.0 s clip started in frame 1 plays at the end of frames 1..60 and has stopped at the
// end of frame 61; started before frame 1 (S = 0) it stops at the end of frame 60.
TEST_F(AudioTest, PlayLastsTheClipLengthOverPitchInGameTime) {
    struct Case {
        const char* what;
        bool inFrameOne;  // Play in frame 1's update, or before frame 1 from outside
        float pitch;
        double from;
        float timeScale;
        int lastPlaying;
        int firstStopped;
    };
    // The last two columns follow from the rule above. PlayFrom 0.75 in frame 1 has 0.25 s left,
    // which is 15 counted frames: frame 2 is the first and frame 16 the last, so it still plays at
    // the end of 15. At pitch 2 the 1.0 s clip needs 30 counted frames, 2 to 31.
    const std::vector<Case> cases = {
        {"started before frame 1", false, 1.0f, 0.0, 1.0f, 59, 60},
        {"started in frame 1", true, 1.0f, 0.0, 1.0f, 60, 61},
        {"pitch 2 halves it", true, 2.0f, 0.0, 1.0f, 30, 31},
        {"pitch 0.5 doubles it", true, 0.5f, 0.0, 1.0f, 120, 121},
        {"PlayFrom 0.75 leaves 0.25 s", true, 1.0f, 0.75, 1.0f, 15, 16},
        {"half time scale doubles it", true, 1.0f, 0.0, 0.5f, 120, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case restarts the frame numbering and leaves no earlier source in
        // the count of active sounds.
        NewEngine();
        engine->GetTime().SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource();
        source.SetPitch(c.pitch);
        // Captures `c` and `source` by reference. That holds for the in-frame case too, as the
        // action runs in the first RunFrame below, while both are still alive.
        auto start = [&] { c.from > 0.0 ? source.PlayFrom(c.from) : source.Play(); };
        if (c.inFrameOne)
            DuringNextFrame(start);
        else
            start();
        const int startFrame = c.inFrameOne ? 1 : 0;
        for (int frame = 1; frame <= c.firstStopped; ++frame) {
            engine->RunFrame();
            SCOPED_TRACE(frame);
            if (frame <= c.lastPlaying) {
                ASSERT_TRUE(source.IsPlaying());
                // The scaled delta is rounded to single precision, as the engine's is, before it
                // is multiplied up; otherwise the rounding error would add up over as many as 120
                // frames.
                const double counted = (frame - startFrame) * static_cast<double>(static_cast<float>(kFrame * c.timeScale));
                EXPECT_NEAR(source.Time(), c.from + counted * c.pitch, 1e-6);
                EXPECT_EQ(Device().ActiveSounds(), 1u);
            } else {
                EXPECT_FALSE(source.IsPlaying());
                // A sound that ran out reads exactly 0, not the clip's length.
                EXPECT_EQ(source.Time(), 0.0);
                EXPECT_EQ(Device().ActiveSounds(), 0u);
            }
        }
    }
}

TEST_F(AudioTest, LoopKeepsPlayingAndWrapsTime) {
    for (float pitch : {1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        NewEngine();
        AudioSource& source = MakeSource();
        source.loop = true;
        source.SetPitch(pitch);
        source.Play();
        // 150 frames are 2.5 s, so the clip wraps twice at pitch 1; at pitch 2 it covers 5 s.
        for (int frame = 1; frame <= 150; ++frame) {
            engine->RunFrame();
            ASSERT_TRUE(source.IsPlaying()) << frame;
            const double expected = std::fmod(frame * kFrame * pitch, 1.0);
            // Near a wrap the two sums may round to different sides, one just under 1 and the
            // other just over 0, so a plain difference would fail by almost a whole second.
            EXPECT_LT(LoopDistance(source.Time(), expected), 1e-6) << frame;
            EXPECT_LT(source.Time(), 1.0) << frame;
        }
    }
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseCountsOnFromTheNextFrame) {
    AudioSource& source = MakeSource();
    source.Play();
    engine->RunFrames(30);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    const double held = source.Time();
    EXPECT_NEAR(held, 0.5, 1e-6);
    engine->RunFrames(100);
    // Compared exactly: a held sound gets no delta at all, not just a small one.
    EXPECT_EQ(source.Time(), held);
    // A paused sound still counts as active; only an end or a stop releases it.
    EXPECT_EQ(Device().ActiveSounds(), 1u);

    // Unpaused inside frame 131's update: frame 131 is not counted, so 30 frames from 132 on.
    DuringNextFrame([&] { source.UnPause(); });
    engine->RunFrame();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), held);
    // From 0.5 s there are 30 frames to go. Frames 132 to 160 are 29 of them, and frame 161 ends
    // the sound.
    engine->RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
}

TEST_F(AudioTest, StopRewindsAndPlayStartsOverFromTheBeginning) {
    AudioSource& source = MakeSource();
    source.Play();
    engine->RunFrames(20);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    // A stopped source must not go on counting from its rewound position.
    engine->RunFrames(5);
    EXPECT_EQ(source.Time(), 0.0);

    // Pause then Stop leaves nothing held either.
    source.Play();
    engine->RunFrames(10);
    source.Pause();
    source.Stop();
    EXPECT_FALSE(source.IsPaused());
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(Device().ActiveSounds(), 0u);

    // Play while playing restarts: the full second again.
    source.Play();
    // 40 frames leave only 20 of the first run. Still playing 59 frames after the second Play
    // proves that it started over.
    engine->RunFrames(40);
    source.Play();
    EXPECT_EQ(source.Time(), 0.0);
    engine->RunFrames(59);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, SetTimeMovesAPlayingOrPausedSound) {
    AudioSource& source = MakeSource();
    source.Play();
    engine->RunFrames(10);
    source.SetTime(0.9);  // 0.1 s left, counted from the next frame
    EXPECT_EQ(source.Time(), 0.9);
    // 0.1 s is 6 frames, so after 5 the sound is still on.
    engine->RunFrames(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.9 + 5 * kFrame, 1e-6);
    source.Pause();
    // Moving a paused sound must not set it going. From 0.25 the rest is 0.75 s or 45 frames,
    // checked as 44 and one more.
    source.SetTime(0.25);
    EXPECT_TRUE(source.IsPaused());
    EXPECT_EQ(source.Time(), 0.25);
    source.UnPause();
    engine->RunFrames(44);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TimesOutsideTheClipAreClampedWithOneLine) {
    struct Case {
        const char* what;
        bool loop;
        bool stoppedFirst;
        double seconds;
        bool useSetTime;
        double expected;
        const char* line;  // null: no line
    };
    const std::vector<Case> cases = {
        {"negative", false, false, -1.0, false, 0.0,
         "AudioSource on \"speaker\": PlayFrom(-1) is outside audio/one.wav (0..1 s); using 0"},
        {"past the end", false, false, 1.5, false, 1.0,
         "AudioSource on \"speaker\": PlayFrom(1.5) is outside audio/one.wav (0..1 s); using 1"},
        {"looping wraps", true, false, 1.25, false, 0.25, nullptr},
        {"not a number", false, false, std::nan(""), true, 0.0,
         "AudioSource on \"speaker\": SetTime(nan) is outside audio/one.wav (0..1 s); using 0"},
        {"stopped source", false, true, 0.5, true, 0.0,
         "AudioSource on \"speaker\": SetTime needs a playing or paused sound (PlayFrom starts at a time); ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewEngine();
        AudioSource& source = MakeSource();
        source.loop = c.loop;
        if (!c.stoppedFirst) source.Play();
        // Opened after the source is set up and playing, so the single line expected can only come
        // from the call under test.
        LogCapture log;
        if (c.useSetTime)
            source.SetTime(c.seconds);
        else
            source.PlayFrom(c.seconds);
        // No frame has run since the call, so this reads the start position itself: -1 becomes 0,
        // 1.5 becomes 1, and 1.25 on a looping source wraps to 0.25.
        EXPECT_DOUBLE_EQ(source.Time(), c.expected);
        if (c.line == nullptr) {
            EXPECT_TRUE(log.Entries().empty());
        } else {
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].text, c.line);
        }
    }
    // A sound put at its very end stops on the next counted frame.
    AudioSource& source = MakeSource("audio/one.wav", "late");
    // The end is a valid place to start: the source counts as playing until a frame's delta is
    // added. This uses the engine of the last case, where "speaker" is stopped.
    source.PlayFrom(1.0);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ScheduledEndStopsOnTheAudioClock) {
    AudioSource& source = MakeSource();
    // A looping sound has no end of its own, so only the schedule can stop it here.
    source.loop = true;
    source.Play();
    engine->RunFrames(10);
    EXPECT_DOUBLE_EQ(Device().DspTime(), engine->GetTime().TimeSinceStart());
    source.SetScheduledEndTime(Device().DspTime() + 0.25);  // 15 frames on
    engine->RunFrames(14);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);

    // Set before Play, it holds for that sound.
    source.SetScheduledEndTime(Device().DspTime() + 0.5);
    source.Play();
    engine->RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());

    // A sound that ends first takes its schedule with it: the next one plays in full.
    source.loop = false;
    // The clip ends after 1.0 s, half a second before its schedule. Were the schedule kept, it
    // would cut the second sound off after 30 frames instead of letting it run for 60.
    source.SetScheduledEndTime(Device().DspTime() + 1.5);
    source.Play();
    engine->RunFrames(60);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    engine->RunFrames(59);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DisablingOrRemovingTheSourceStopsItsSound) {
    enum class How { DeactivateObject, DeactivateParent, DisableComponent, Destroy, DestroyImmediate };
    struct Case {
        const char* what;
        How how;
    };
    const std::vector<Case> cases = {
        {"object deactivated", How::DeactivateObject},
        {"parent deactivated", How::DeactivateParent},
        {"component disabled", How::DisableComponent},
        {"object destroyed", How::Destroy},
        {"object destroyed at once", How::DestroyImmediate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewEngine();
        platform::GameObject& parent = engine->GetScene().CreateObject("parent");
        platform::GameObject& object = engine->GetScene().CreateObject("speaker", &parent);
        AudioSource& source = object.AddComponent<AudioSource>();
        source.clip = {"audio/one.wav"};
        source.loop = true;
        // A handle that turns false once the component is gone. In the destroy cases it is the
        // only thing that may still be asked, because `source` and `object` then refer to dead
        // objects.
        const platform::Ref<AudioSource> ref = source.Self<AudioSource>();
        source.Play();
        engine->RunFrames(10);
        ASSERT_EQ(Device().ActiveSounds(), 1u);
        switch (c.how) {
            case How::DeactivateObject: object.SetActive(false); break;
            case How::DeactivateParent: parent.SetActive(false); break;
            case How::DisableComponent: source.SetEnabled(false); break;
            case How::Destroy: engine->GetScene().Destroy(object); break;
            case How::DestroyImmediate: engine->GetScene().DestroyImmediate(object); break;
        }
        // Destroy, unlike DestroyImmediate, may leave the removal to the frame, so the results are
        // read after one.
        engine->RunFrame();
        EXPECT_EQ(Device().ActiveSounds(), 0u);
        if (c.how == How::Destroy || c.how == How::DestroyImmediate) {
            EXPECT_FALSE(ref);
            // Leaves before the lines below touch the destroyed source.
            continue;
        }
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0.0);
        // Coming back does not bring the sound back (playOnAwake is off).
        object.SetActive(true);
        parent.SetActive(true);
        // All three switches are turned back on whichever of them the case used, so the source is
        // certainly enabled again.
        source.SetEnabled(true);
        engine->RunFrame();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEveryEnable) {
    platform::GameObject& object = engine->GetScene().CreateObject("speaker");
    // The object is inactive before the component is added, so `playOnAwake` is already set when
    // the source is first enabled.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = {"audio/one.wav"};
    source.playOnAwake = true;
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    // No frame has run yet: enabling starts the sound at once.
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrames(30);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // After 30 frames the position was about 0.5, so 0 shows a fresh start and not a resumed
    // sound.
    EXPECT_EQ(source.Time(), 0.0);
}

TEST_F(AudioTest, SourcesLoadFromDataWithTheirFields) {
    const auto data = nlohmann::json::parse(R"({"name": "Jingle", "components": [{"type": "AudioSource",
        "clip": "audio/one.wav", "loop": true, "volume": 0.5, "pitch": 2, "playOnAwake": true, "mute": true}]})");
    ASSERT_TRUE(engine->Assets().AddTemplate(data, "inline.json"));
    // The template is found by the "name" in its data, not by the file name given to AddTemplate.
    platform::GameObject* jingle = engine->GetScene().Instantiate(engine->Assets().FindTemplate("Jingle"));
    ASSERT_NE(jingle, nullptr);
    AudioSource* source = jingle->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip.path, "audio/one.wav");
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->volume, 0.5f);
    EXPECT_EQ(source->pitch, 2.0f);
    EXPECT_TRUE(source->mute);
    // Muted sounds still run their course.
    EXPECT_TRUE(source->IsPlaying());
    // 45 frames at pitch 2 are 1.5 s of sound, which wraps to 0.5 in the looping 1.0 s clip. This
    // checks that pitch and loop from the data take effect as well as being stored.
    engine->RunFrames(45);
    EXPECT_NEAR(source->Time(), 0.5, 1e-6);
}

TEST_F(AudioTest, ChangingTheClipStopsTheSound) {
    soundfiles::Write(assets.Path() / "audio/half.wav", soundfiles::Wav(8000, 1, 16, 4000));
    AudioSource& source = MakeSource();
    // The length can be asked for before anything has played.
    EXPECT_EQ(source.ClipLength(), 1.0);
    source.Play();
    engine->RunFrames(10);
    source.SetClip({"audio/half.wav"});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ClipLength(), 0.5);
    source.Play();
    // 4000 frames at 8000 Hz are 0.5 s, or 30 engine frames; the old clip would have played for
    // 60.
    engine->RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ApplicationPauseFreezesSoundsAndTheAudioClock) {
    AudioSource& playing = MakeSource("audio/one.wav", "playing");
    AudioSource& held = MakeSource("audio/one.wav", "held");
    playing.Play();
    held.Play();
    engine->RunFrames(15);
    held.Pause();
    // Read after 15 frames, this is the value the clock must still show after 100 paused frames
    // and go on from without a gap.
    const double clock = Device().DspTime();

    engine->Pause(true);
    EXPECT_TRUE(Device().ApplicationPaused());
    engine->RunFrames(100);
    EXPECT_EQ(Device().DspTime(), clock);
    EXPECT_NEAR(playing.Time(), 0.25, 1e-6);
    // The application's pause does not show on the source: it still reports playing, whereas its
    // own Pause makes IsPlaying false and IsPaused true.
    EXPECT_TRUE(playing.IsPlaying());

    engine->Pause(false);
    EXPECT_FALSE(Device().ApplicationPaused());
    engine->RunFrames(15);
    EXPECT_NEAR(playing.Time(), 0.5, 1e-6);
    EXPECT_NEAR(Device().DspTime(), clock + 15 * kFrame, 1e-9);
    // The game's own pause outlasts the application's.
    EXPECT_TRUE(held.IsPaused());
    EXPECT_NEAR(held.Time(), 0.25, 1e-6);
}

TEST_F(AudioTest, ApplicationPauseLapsesWithTheLastSound) {
    // Nothing plays: nothing to hold, and a sound started meanwhile plays.
    AudioSource& idle = MakeSource("audio/one.wav", "idle");
    engine->Pause(true);
    // With no sound to hold, the device does not enter the paused state, although the engine was
    // told to pause.
    EXPECT_FALSE(Device().ApplicationPaused());
    idle.Play();
    engine->RunFrames(10);
    EXPECT_NEAR(idle.Time(), 10 * kFrame, 1e-6);

    // The sound that was held goes while paused; the resume then reaches no source at all.
    engine->Pause(true);
    ASSERT_TRUE(Device().ApplicationPaused());
    engine->GetScene().Destroy(idle.Object());
    // The frame carries out the removal; `idle` must not be used after this.
    engine->RunFrame();
    // The pause is gone without any Pause(false). If it stayed, a later sound would be held with
    // nothing left to release it, which the full 60 frames of `next` rule out.
    EXPECT_FALSE(Device().ApplicationPaused());
    AudioSource& next = MakeSource("audio/one.wav", "next");
    next.Play();
    engine->RunFrames(60);
    EXPECT_FALSE(next.IsPlaying());
}

TEST_F(AudioTest, RefusedPlaysSayWhyOnceAndPlayNothing) {
    // Built by hand because the object has to be inactive before Play is called, which MakeSource
    // does not provide for.
    platform::GameObject& hidden = engine->GetScene().CreateObject("hidden");
    hidden.SetActive(false);
    AudioSource& disabled = hidden.AddComponent<AudioSource>();
    disabled.clip = {"audio/one.wav"};
    AudioSource& empty = MakeSource("", "empty");

    LogCapture log;
    disabled.Play();
    empty.Play();
    // A second refused start of the same source, by the other method, must not add a line.
    empty.PlayFrom(0.5);
    engine->RunFrames(3);
    EXPECT_FALSE(disabled.IsPlaying());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(Device().ActiveSounds(), 0u);
    EXPECT_EQ(log.Count("AudioSource on \"hidden\": Play was called while it is disabled; ignored"), 1);
    EXPECT_EQ(log.Count("AudioSource on \"empty\" has no clip to play"), 1);
    // The total also rules out further lines from the three frames run after the calls.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(AudioTest, OutOfRangePitchIsClampedWithALine) {
    AudioSource& source = MakeSource();
    LogCapture log;
    source.SetPitch(0.0f);
    // A pitch of 0 would never reach the clip's end; at the lowest allowed, 0.05, a 1.0 s clip
    // lasts 20 s.
    EXPECT_EQ(source.pitch, AudioSource::kMinPitch);
    source.SetPitch(100.0f);
    EXPECT_EQ(source.pitch, AudioSource::kMaxPitch);
    source.SetVolume(3.0f);  // volumes are clamped quietly: they are often computed
    EXPECT_EQ(source.volume, 1.0f);
    EXPECT_EQ(log.Count("AudioSource on \"speaker\": pitch 0 is outside 0.05..20; using 0.05"), 1);
    EXPECT_EQ(log.Count("AudioSource on \"speaker\": pitch 100 is outside 0.05..20; using 20"), 1);
    // Two lines for three clamped values: the volume change left none.
    EXPECT_EQ(log.Entries().size(), 2u);
}
