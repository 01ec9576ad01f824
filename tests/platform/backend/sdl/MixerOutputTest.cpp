#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/MixerClip.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/log/Log.h"

using platform::AudioSource;
using platform::Engine;
using platform::LogCapture;

namespace {

// The mixer on SDL's "dummy" driver: a real device that needs no sound hardware and plays
// nothing, so the mixer side of the device runs in every build.
class MixerOutputTest : public audiotest::AudioTest {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) oldDriver_ = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioTest::SetUp();
        real_ = MakeEngine(false);
        if (real_->GetAudio().IsSilent()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
    }
    void TearDown() override {
        real_.reset();
        if (oldDriver_)
            setenv("SDL_AUDIODRIVER", oldDriver_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

    std::unique_ptr<Engine> MakeEngine(bool silent) {
        Engine::Options options;
        options.assetsDir = assets.Str();
        options.backend = std::make_shared<platform::SdlBackend>(silent ? platform::SdlBackend::Kind::Offscreen
                                                                        : platform::SdlBackend::Kind::Windowed);
        return std::make_unique<Engine>(options);
    }

    static AudioSource& Source(Engine& engine, const std::string& name) {
        AudioSource& source = engine.GetScene().CreateObject(name).AddComponent<AudioSource>();
        source.clip = {"audio/one.wav"};
        return source;
    }

    std::unique_ptr<Engine> real_;
    std::optional<std::string> oldDriver_;
};

TEST_F(MixerOutputTest, DecodesClipsForTheMixer) {
    const auto clip = real_->GetAudio().Clip("audio/one.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->Decoded());
    EXPECT_NEAR(clip->Length(), 1.0, 1e-3);  // resampled to the device's rate
    // Only the samples are kept, not the conversion's worst-case room (several times their size).
    const auto mixed = std::dynamic_pointer_cast<const platform::MixerClip>(clip);
    ASSERT_NE(mixed, nullptr);
    const platform::MixerClip::Footprint held = mixed->Memory();
    EXPECT_EQ(held.samples, 176400u);  // 1 s at 44.1 kHz, two channels of 16 bits
    EXPECT_LE(held.held, held.samples + 4096u);
}

// Both devices run one script; every frame they must agree on what plays and where.
TEST_F(MixerOutputTest, PlaysTheSameTimelineAsTheSilentDevice) {
    struct Run {
        Engine& engine;
        AudioSource& looped;
        AudioSource& late;
        AudioSource& quick;
    };
    auto make = [](Engine& e) { return Run{e, Source(e, "looped"), Source(e, "late"), Source(e, "quick")}; };
    Run silent = make(*engine);
    Run real = make(*real_);
    // The clip decodes in the background; the channel counts below assume it is ready.
    ASSERT_TRUE(real_->GetAudio().Clip("audio/one.wav")->Decoded());
    // Frame by frame, with what the real mixer must hold at that point.
    struct Step {
        int frame;
        void (*apply)(Run&);
        int channels;
    };
    const std::vector<Step> script = {
        {0, [](Run& r) { r.looped.loop = true; r.looped.SetPitch(1.5f); r.looped.Play(); r.quick.SetPitch(2.0f); r.quick.Play(); }, 2},
        {5, [](Run& r) { r.late.PlayFrom(0.5); }, 3},
        {10, [](Run& r) { r.late.SetVolume(0.2f); r.late.mute = true; }, 3},
        {20, [](Run& r) { r.looped.SetTime(0.3); }, 3},
        {30, [](Run& r) { r.looped.Pause(); }, 2},  // quick ended in frame 30; looped holds its channel paused
        // late ended in frame 35; looped, moved while paused, gives its channel up until UnPause.
        {40, [](Run& r) { r.looped.SetTime(0.9); }, 0},
        {45, [](Run& r) { r.looped.UnPause(); }, 1},
        {50, [](Run& r) { r.looped.pitch = 0.5f; }, 1},  // a field written directly is read each frame
        {60, [](Run& r) { r.engine.Pause(true); }, 1},
        {70, [](Run& r) { r.engine.Pause(false); }, 1},
        {80, [](Run& r) { r.looped.loop = false; }, 1},
    };
    size_t next = 0;
    for (int frame = 0; frame <= 260; ++frame) {
        SCOPED_TRACE(frame);
        if (next < script.size() && script[next].frame == frame) {
            script[next].apply(silent);
            script[next].apply(real);
        }
        for (auto [s, r] : {std::pair{&silent.looped, &real.looped}, {&silent.late, &real.late}, {&silent.quick, &real.quick}}) {
            ASSERT_EQ(s->IsPlaying(), r->IsPlaying()) << s->Object().Name();
            ASSERT_EQ(s->IsPaused(), r->IsPaused()) << s->Object().Name();
            ASSERT_EQ(s->Time(), r->Time()) << s->Object().Name();
        }
        EXPECT_EQ(engine->GetAudio().ActiveSounds(), real_->GetAudio().ActiveSounds());
        EXPECT_EQ(engine->GetAudio().DspTime(), real_->GetAudio().DspTime());
        if (next < script.size() && script[next].frame == frame) {
            EXPECT_EQ(real_->GetAudio().ChannelsInUse(), script[next].channels);
            ++next;
        }
        engine->RunFrame();
        real_->RunFrame();
    }
    EXPECT_FALSE(real.looped.IsPlaying());  // no longer looping: it ran to its end
    EXPECT_EQ(real_->GetAudio().ChannelsInUse(), 0);
    EXPECT_EQ(engine->GetAudio().MixerChannels(), 0);
}

// A long clip is still decoding when it is played: the model runs from the first frame, and the
// mixer catches up once the samples are there, where the model has got to.
TEST_F(MixerOutputTest, ASoundPlayedWhileItsClipDecodesStartsOnceDecoded) {
    soundfiles::Write(assets.Path() / "audio/long.wav", soundfiles::Wav(8000, 1, 16, 8000 * 60));
    LogCapture log;
    AudioSource& real = Source(*real_, "long");
    real.clip = {"audio/long.wav"};
    AudioSource& silent = Source(*engine, "long");
    silent.clip = {"audio/long.wav"};
    real.Play();
    silent.Play();
    for (int frame = 0; frame < 3; ++frame) {
        real_->RunFrame();
        engine->RunFrame();
        EXPECT_EQ(real.Time(), silent.Time());
    }
    ASSERT_TRUE(real_->GetAudio().Clip("audio/long.wav")->Decoded());
    real_->RunFrame();
    engine->RunFrame();
    EXPECT_TRUE(real.IsPlaying());
    EXPECT_EQ(real.Time(), silent.Time());
    EXPECT_EQ(real_->GetAudio().ChannelsInUse(), 1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MixerOutputTest, AClipTheMixerCannotDecodeIsOneLineAndNoChannel) {
    // An Ogg stream whose pages measure but which holds no real Vorbis to decode.
    soundfiles::Write(assets.Path() / "audio/odd.wav", soundfiles::OggVorbis(44100, 2, 66150));
    LogCapture log;
    AudioSource& source = Source(*real_, "odd");
    source.clip = {"audio/odd.wav"};
    source.Play();
    const auto clip = real_->GetAudio().Clip("audio/odd.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->Decoded());
    real_->RunFrames(3);
    EXPECT_EQ(real_->GetAudio().ChannelsInUse(), 0);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.rfind("Sound audio/odd.wav could not be decoded (", 0), 0u) << log.Entries()[0].text;
}

TEST_F(MixerOutputTest, ChannelsGrowWhenEveryOneIsBusy) {
    platform::AudioDevice& device = real_->GetAudio();
    const int initial = device.MixerChannels();
    ASSERT_GT(initial, 0);
    ASSERT_TRUE(device.Clip("audio/one.wav")->Decoded());
    std::vector<AudioSource*> sources;
    for (int i = 0; i < initial + 8; ++i) {
        sources.push_back(&Source(*real_, "s" + std::to_string(i)));
        sources.back()->loop = true;
        sources.back()->Play();
    }
    EXPECT_GT(device.MixerChannels(), initial);
    EXPECT_EQ(device.ChannelsInUse(), initial + 8);
    real_->RunFrames(3);
    for (size_t i = 0; i < sources.size(); i += 2) sources[i]->Stop();
    EXPECT_EQ(device.ChannelsInUse(), (initial + 8) / 2);
    for (size_t i = 1; i < sources.size(); i += 2) real_->GetScene().Destroy(sources[i]->Object());
    real_->RunFrame();
    EXPECT_EQ(device.ChannelsInUse(), 0);
    EXPECT_EQ(device.ActiveSounds(), 0u);
}

// Quitting stops what is heard at once and lets the device go in the background; the model keeps
// time, nothing starts on the device afterwards, and once the engine is gone the device is free.
TEST_F(MixerOutputTest, QuittingStopsTheSoundsAndFreesTheDevice) {
    platform::AudioDevice& device = real_->GetAudio();
    ASSERT_TRUE(device.Clip("audio/one.wav")->Decoded());
    AudioSource& looped = Source(*real_, "looped");
    looped.loop = true;
    looped.Play();
    real_->RunFrames(2);
    ASSERT_EQ(device.ChannelsInUse(), 1);

    real_->Quit();
    EXPECT_EQ(device.ChannelsInUse(), 0);
    EXPECT_TRUE(looped.IsPlaying());
    Source(*real_, "after").Play();
    real_->RunFrames(2);
    EXPECT_EQ(device.ChannelsInUse(), 0);

    real_.reset();
    LogCapture log;
    std::unique_ptr<Engine> next = MakeEngine(false);
    EXPECT_FALSE(next->GetAudio().IsSilent());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MixerOutputTest, ASecondRealDeviceFallsBackToSilence) {
    LogCapture log;
    std::unique_ptr<Engine> second = MakeEngine(false);
    EXPECT_TRUE(second->GetAudio().IsSilent());
    EXPECT_EQ(log.Count("The sound device is already open in this process; this engine plays silently"), 1);
    // It still keeps time like any silent device.
    AudioSource& source = Source(*second, "second");
    source.Play();
    second->RunFrames(60);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(real_->GetAudio().IsSilent());
}

}  // namespace
