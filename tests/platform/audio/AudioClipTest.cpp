/*
 * Checks what the audio device makes of sound files on disk: how long good ones last, and what is
 * logged for bad ones. The files are built in memory, some of them patched or cut by the helpers
 * below, and written into the fixture's temporary assets folder before the device is asked for
 * them. Lengths are tested on the clip itself and, for one Ogg file, by counting the frames it
 * plays. Bad files must leave a source silent, with a length of 0 and a single log line.
 */
#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/log/Log.h"

using audiotest::AudioTest;
using platform::AudioSource;
using platform::LogCapture;
using soundfiles::Bytes;

// Plain WAVs are measured from their chunk headers; these shapes must still read right.
soundfiles::Bytes WithListChunk(soundfiles::Bytes wav) {
    // The size field says 5 (INFO and x), and the last zero is the RIFF pad byte. A reader that
    // skipped only 5 bytes would look for the next chunk one byte early.
    const soundfiles::Bytes list = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'I', 'N', 'F', 'O', 'x', 0};  // odd size: padded
    // Offset 36 is where the data chunk starts behind a plain 16-byte format chunk, so the list
    // lands between the two.
    wav.insert(wav.begin() + 36, list.begin(), list.end());
    return wav;
}
// Patches the low bytes of the format tag (3 is IEEE float), the channel count and the bits per
// sample. A frame stays 4 bytes, 2 x 16 bits before and 1 x 32 after, so 8000 frames at 8000 Hz
// still last 1.0 s.
soundfiles::Bytes AsFloat(soundfiles::Bytes wav) {  // 16-bit stereo bytes read as 32-bit float mono
    wav[20] = 3;
    wav[22] = 1;
    wav[34] = 32;
    return wav;
}
// Keeps the 44 header bytes and `keep` bytes of samples, while the header still claims the full
// size. Of 2001 bytes of 16-bit mono, 1000 whole frames remain and the odd byte does not count.
soundfiles::Bytes CutShort(soundfiles::Bytes wav, size_t keep) {
    wav.resize(44 + keep);
    return wav;
}

TEST_F(AudioTest, ClipLengthsComeFromTheFileWithoutASoundDevice) {
    struct Case {
        const char* path;
        Bytes bytes;
        double length;
    };
    // The Wav arguments are rate, channels, bits and frames, so 22050 frames at 44100 Hz give 0.5
    // s. Opus positions count at 48000 Hz, hence 60000 / 48000 = 1.25.
    const std::vector<Case> cases = {
        {"audio/mono16.wav", soundfiles::Wav(8000, 1, 16, 8000), 1.0},
        {"audio/stereo16.wav", soundfiles::Wav(44100, 2, 16, 22050), 0.5},
        {"audio/mono8.wav", soundfiles::Wav(22050, 1, 8, 5512), 5512.0 / 22050.0},
        {"audio/listed.wav", WithListChunk(soundfiles::Wav(8000, 1, 16, 4000)), 0.5},
        {"audio/float.wav", AsFloat(soundfiles::Wav(8000, 2, 16, 8000)), 1.0},
        {"audio/cut.wav", CutShort(soundfiles::Wav(8000, 1, 16, 8000), 2001), 1000.0 / 8000.0},  // whole frames only
        {"audio/stereo.ogg", soundfiles::OggVorbis(44100, 2, 66150), 1.5},
        {"audio/mono.ogg", soundfiles::OggVorbis(22050, 1, 16538), 16538.0 / 22050.0},
        {"audio/voice.opus", soundfiles::OggOpus(1, 312, 60000), 1.25},
    };
    for (const Case& c : cases) soundfiles::Write(assets.Path() / c.path, c.bytes);
    ASSERT_TRUE(Device().IsSilent());
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto clip = Device().Clip(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Path(), c.path);
        EXPECT_NEAR(clip->Length(), c.length, 1e-9);
        EXPECT_FALSE(clip->Decoded());  // the silent device decodes nothing
        EXPECT_EQ(Device().Clip(c.path), clip);  // loaded once
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioTest, AnOggClipPlaysForItsLength) {
    soundfiles::Write(assets.Path() / "audio/stereo.ogg", soundfiles::OggVorbis(44100, 2, 66150));
    AudioSource& source = MakeSource("audio/stereo.ogg");
    source.Play();
    // 1.5 s is 90 frames at 60 a second. Started before the first of them, the sound still plays
    // after 89 and ends in the 90th.
    engine->RunFrames(89);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, BadClipsAreReportedOncePerPathAndNeverPlay) {
    Bytes damaged = soundfiles::OggVorbis(44100, 2, 66150);
    damaged[damaged.size() - 10] ^= 0xFF;  // inside the last page (from byte 214): its checksum fails
    Bytes truncatedOgg = soundfiles::OggVorbis(44100, 2, 66150);
    truncatedOgg.resize(truncatedOgg.size() - 20);
    const Bytes flac = soundfiles::OggPage(0x02, 0, 0, Bytes{0x7F, 'F', 'L', 'A', 'C', 1, 0, 0, 1});
    Bytes cutWav = soundfiles::Wav(8000, 1, 16, 8000);
    cutWav.resize(30);  // inside the format chunk

    struct Case {
        const char* path;
        Bytes bytes;  // empty: no file
        const char* line;  // the whole line, or (ending in "(") the start of one holding SDL's reason
    };
    const std::vector<Case> cases = {
        {"audio/missing.wav", {}, "Sound assets/audio/missing.wav could not be loaded (no such file); it will not play"},
        {"audio/notes.wav", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 't', 'h', 'e', 'r', 'e', '!', '!'},
         "Sound assets/audio/notes.wav could not be loaded (not a WAV or Ogg file); it will not play"},
        {"audio/silence.wav", soundfiles::Wav(8000, 1, 16, 0),
         "Sound assets/audio/silence.wav could not be loaded (it holds no sound); it will not play"},
        {"audio/cut.wav", cutWav, "Sound assets/audio/cut.wav could not be loaded ("},
        {"audio/damaged.ogg", damaged,
         "Sound assets/audio/damaged.ogg could not be loaded (damaged Ogg page (checksum) at byte 214); it will not play"},
        {"audio/truncated.ogg", truncatedOgg,
         "Sound assets/audio/truncated.ogg could not be loaded (truncated Ogg page at byte 214); it will not play"},
        {"audio/flac.ogg", flac,
         "Sound assets/audio/flac.ogg could not be loaded (the Ogg stream is neither Vorbis nor Opus); it will not play"},
        {"../outside.wav", {}, "Sound assets/../outside.wav could not be loaded (the path leads outside assets/); it will not play"},
    };
    // The cases without bytes get no file, which is what they test.
    for (const Case& c : cases)
        if (!c.bytes.empty()) soundfiles::Write(assets.Path() / c.path, c.bytes);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case makes the count of one below apply to this path alone,
        // however often it is played.
        LogCapture log;
        AudioSource& source = MakeSource(c.path);
        for (int i = 0; i < 3; ++i) {
            source.Play();
            engine->RunFrame();
            EXPECT_FALSE(source.IsPlaying());
        }
        EXPECT_EQ(source.ClipLength(), 0.0);
        EXPECT_EQ(Device().ActiveSounds(), 0u);
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string line = c.line;
        if (line.back() == '(')
            EXPECT_TRUE(log.Entries()[0].text.starts_with(line)) << log.Entries()[0].text;
        else
            EXPECT_EQ(log.Entries()[0].text, line);
    }
}
