#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioClip;
class AudioDevice;

// Plays one clip at a time through the engine's AudioDevice.
//
// Timing (the same on the silent and the real device): a sound started, unpaused or moved with
// SetTime during frame F (or after frame F, before the next one begins) counts the game-time
// deltas of frames F+1, F+2, ..., scaled by pitch. It stops in the audio step of the frame whose
// delta brings it to the clip's end, so a 1 s clip started in frame 1 at 60 fps still plays at
// the end of frame 60 and has stopped at the end of frame 61. A looping clip wraps instead.
//
// A disabled or removed source stops its sound; a stopped source is at position 0.
class AudioSource final : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 20.0f;

    AssetPath clip;
    bool loop = false;
    float volume = 1.0f;   // 0..1
    float pitch = 1.0f;    // playback speed, kMinPitch..kMaxPitch
    bool playOnAwake = false;
    bool mute = false;

    ~AudioSource() override;

    // From the start; restarts a sound that is playing or paused.
    void Play();
    // From `seconds` into the clip (clamped to the clip, with a log line when outside it).
    void PlayFrom(double seconds);
    // Moves a playing or paused sound; a stopped source stays at 0 (one log line).
    void SetTime(double seconds);
    // Seconds into the clip, at pitch 1.
    double Time() const { return position_; }
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }

    // Changing the clip stops the sound (writing the field directly changes only the next Play).
    void SetClip(const AssetPath& path);
    void SetVolume(float value);
    void SetPitch(float value);
    // Stops the sound when the audio clock (AudioDevice::DspTime) reaches `dspTime`. It holds for
    // the current sound, or for the next one when set before Play, and is dropped when the sound
    // ends by any means.
    void SetScheduledEndTime(double dspTime);
    // The clip's length in seconds at pitch 1; 0 when there is no playable clip.
    double ClipLength();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

    static void Fields(FieldList<AudioSource>& f);

private:
    friend class AudioDevice;
    enum class State { Stopped, Playing, Paused };

    // What the device plays: pitch and volume brought into their ranges.
    float EffectivePitch() const;
    float EffectiveVolume() const;
    // Starts the clip at `seconds` (already clamped), or does nothing without a playable clip.
    void Start(double seconds);
    bool Prepare(const char* action);
    double Clamp(double seconds, const char* action) const;
    void EndPlayback();
    // The device's audio step: counts this frame's delta, stops at the end or the scheduled time.
    void Step(double delta, uint64_t frame, double dspTime);
    uint64_t Frame() const;

    std::shared_ptr<const AudioClip> sound_;  // the clip of the current sound
    State state_ = State::Stopped;
    double position_ = 0.0;
    uint64_t countFrom_ = 0;   // the frame whose delta is not counted (the one it started in)
    uint64_t seek_ = 0;        // bumped on every jump, so a real device re-seeks its channel
    std::optional<double> scheduledEnd_;
    bool warnedNoClip_ = false;
};

}  // namespace platform
