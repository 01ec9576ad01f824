// The AudioDevice's side of the sound seam: what an output is told, whatever it is.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/system/Backend.h"

namespace {

using platform::AudioOutput;

// Every call an output receives, in order.
struct Call {
    std::string what;  // "play" or "stop"
    AudioOutput::Voice voice;
};

// An output that hears nothing and writes down what it is asked; clips are 0.5 s long whatever
// their file holds.
class RecordingOutput final : public AudioOutput {
public:
    // Keeps a reference, so the vector has to outlive the output.
    explicit RecordingOutput(std::vector<Call>& calls) : calls_(calls) {}
    bool IsSilent() const override { return false; }
    // A file that was not found arrives here as an empty absolute path. The reason put into
    // `error` is what ends up in brackets in the log line that the missing clip test expects.
    std::shared_ptr<platform::AudioClip> Load(const std::string& path, const std::string& absolutePath,
                                              std::string& error) override {
        if (absolutePath.empty()) {
            error = "no such file";
            return nullptr;
        }
        return std::make_shared<platform::AudioClip>(path, 0.5);
    }
    void Play(const Voice& voice) override { calls_.push_back({"play", voice}); }
    // Only the id is known at a stop, so the other fields of the recorded voice keep their
    // defaults and say nothing about the sound.
    void Stop(uint64_t id) override {
        Voice voice;
        voice.id = id;
        calls_.push_back({"stop", voice});
    }
    int MixerChannels() const override { return 0; }
    int ChannelsInUse() const override { return 0; }

private:
    std::vector<Call>& calls_;
};

// The off-screen backend with the recording output in place of its sound.
class RecordingBackend final : public platform::Backend {
public:
    explicit RecordingBackend(std::vector<Call>& calls) : calls_(calls) {}
    platform::Graphics& GetGraphics() override { return inner_->GetGraphics(); }
    platform::Desktop& GetDesktop() override { return inner_->GetDesktop(); }
    std::unique_ptr<platform::FontSource> OpenFonts(const platform::FontFaces& faces) override { return inner_->OpenFonts(faces); }
    // The one part that is replaced; graphics, desktop, fonts and windows are passed on to the
    // off-screen backend.
    std::unique_ptr<AudioOutput> OpenAudio() override { return std::make_unique<RecordingOutput>(calls_); }
    std::unique_ptr<platform::Window> OpenWindow(platform::Engine& engine, glm::ivec2 size, std::string& error) override {
        return inner_->OpenWindow(engine, size, error);
    }
    bool DisplayConfigured() override { return false; }
    bool DisplayAvailable() override { return false; }

private:
    std::vector<Call>& calls_;
    std::shared_ptr<platform::Backend> inner_ = platform::OffscreenBackend();
};

// Gives each test an engine with one source on a 0.5 s clip and an empty call list. `calls` is
// declared before `engine` because members are destroyed in reverse order: the engine goes first,
// and the output it opened can still write to the list until then. `source` points into the
// engine's scene and is valid only as long as that object lives.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(assets.Path() / "beep.wav") << "any bytes: the recording output does not read them";
        platform::Engine::Options options;
        options.assetsDir = assets.Str();
        options.backend = std::make_shared<RecordingBackend>(calls);
        engine = std::make_unique<platform::Engine>(options);
        source = &engine->GetScene().CreateObject("speaker").AddComponent<platform::AudioSource>();
        source->clip = {"beep.wav"};
        // One frame is run and its calls dropped, so a test sees only what it causes itself.
        engine->RunFrame();
        calls.clear();
    }
    // Needs at least one recorded call, since back() on an empty vector is undefined; tests assert
    // that first where a call might be lacking.
    const Call& Last() const { return calls.back(); }

    testsupport::TempDir assets{"output"};
    std::vector<Call> calls;
    std::unique_ptr<platform::Engine> engine;
    platform::AudioSource* source = nullptr;
};

TEST_F(AudioOutputTest, PlayingTellsTheOutputWhatToPlayAndHowLoud) {
    EXPECT_FALSE(engine->GetAudio().IsSilent());
    source->volume = 0.5f;
    source->pitch = 2.0f;
    source->loop = true;
    source->Play();
    ASSERT_FALSE(calls.empty());
    // Refers into `calls`, so it may dangle as soon as another call is recorded. After the next
    // frame the voice is therefore fetched anew through Last().
    const AudioOutput::Voice& voice = Last().voice;
    EXPECT_EQ(Last().what, "play");
    EXPECT_EQ(voice.id, source->Id());
    ASSERT_NE(voice.clip, nullptr);
    EXPECT_EQ(voice.clip->Path(), "beep.wav");
    EXPECT_FLOAT_EQ(voice.volume, 0.5f);
    EXPECT_FLOAT_EQ(voice.pitch, 2.0f);
    EXPECT_TRUE(voice.loop);
    EXPECT_FALSE(voice.hold);
    EXPECT_DOUBLE_EQ(voice.position, 0.0);

    source->mute = true;
    // Setting the field alone tells the output nothing; the change is passed on during the frame,
    // as another "play" call for the same voice.
    engine->RunFrame();
    EXPECT_FLOAT_EQ(Last().voice.volume, 0.0f) << "a muted source is heard at volume 0";
}

// A pause is not a stop for the output: it gets the voice again as a "play" with `hold` set, and
// once more without it on resuming. No frame is run between the steps, so the call has to come at
// once.
TEST_F(AudioOutputTest, PausesOfTheSourceAndOfTheApplicationHoldTheVoice) {
    source->Play();
    struct Step {
        const char* name;
        void (*act)(platform::Engine&, platform::AudioSource&);
        bool hold;
    };
    const std::vector<Step> steps = {
        {"source paused", [](platform::Engine&, platform::AudioSource& s) { s.Pause(); }, true},
        {"source unpaused", [](platform::Engine&, platform::AudioSource& s) { s.UnPause(); }, false},
        {"application paused", [](platform::Engine& e, platform::AudioSource&) { e.Pause(true); }, true},
        {"application resumed", [](platform::Engine& e, platform::AudioSource&) { e.Pause(false); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Without clearing, a step that sent nothing could pass on the call left by the step
        // before it.
        calls.clear();
        step.act(*engine, *source);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(Last().what, "play");
        EXPECT_EQ(Last().voice.hold, step.hold);
    }
}

// `seek` is how the output tells a jump from an ordinary update of a voice it already has, so
// SetTime must change it along with the position.
TEST_F(AudioOutputTest, AJumpIsANewSeekAndTheEndStopsTheVoiceOnce) {
    source->Play();
    const uint64_t firstSeek = Last().voice.seek;
    source->SetTime(0.25);
    EXPECT_NE(Last().voice.seek, firstSeek);
    EXPECT_DOUBLE_EQ(Last().voice.position, 0.25);

    calls.clear();
    // At most 0.25 s of the 0.5 s clip is left, so this runs well past the end and would also show
    // a second stop.
    engine->RunFor(0.5);
    EXPECT_FALSE(source->IsPlaying());
    int stops = 0;
    for (const Call& c : calls)
        if (c.what == "stop") {
            ++stops;
            EXPECT_EQ(c.voice.id, source->Id());
        }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Last().what, "stop");
    EXPECT_EQ(engine->GetAudio().ActiveSounds(), 0u);
}

TEST_F(AudioOutputTest, AClipTheOutputCannotReadIsOneLineAndNoVoice) {
    platform::LogCapture log;
    source->SetClip({"missing.wav"});
    source->Play();
    source->Play();
    EXPECT_EQ(log.Count("Sound assets/missing.wav could not be loaded (no such file); it will not play"), 1);
    // Stops are allowed here; what must not appear is a voice started for a clip that failed to
    // load.
    for (const Call& c : calls) EXPECT_NE(c.what, "play");
}

}  // namespace
