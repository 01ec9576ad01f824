/*
 * Tracks one sound as stopped, playing or paused, with a position in game time, and calls the
 * device's Sync after a change so that the output can follow. Play and PlayFrom run Prepare, which
 * fetches the clip into sound_, and then Start, which leaves the stopped state. That order
 * matters, because Clamp and Step read sound_'s length without a null check. Step then moves the
 * position by one frame's delta and wraps or ends the sound; it makes no Sync call of its own.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace platform {

namespace {

std::string Seconds(double s) {
    // to_string writes six decimals, so 1.5 comes as "1.500000" and is cut to "1.5", while 2
    // becomes "2." and then "2".
    std::string text = std::to_string(s);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

AudioSource::~AudioSource() = default;

float AudioSource::EffectivePitch() const {
    // The public field can hold a NaN, which std::clamp would hand back unchanged, so this test
    // has to come first.
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

float AudioSource::EffectiveVolume() const {
    if (mute || !std::isfinite(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

uint64_t AudioSource::Frame() const { return GetEngine().GetTime().FrameCount(); }

// Loads the clip for a play; false (with at most one line) when nothing can be played.
bool AudioSource::Prepare(const char* action) {
    if (!IsActiveAndEnabled()) {
        Log::Line("AudioSource on \"" + Object().Name() + "\": " + action + " was called while it is disabled; ignored");
        return false;
    }
    if (clip.empty()) {
        if (!warnedNoClip_) Log::Line("AudioSource on \"" + Object().Name() + "\" has no clip to play");
        warnedNoClip_ = true;
        return false;
    }
    // A missing or broken clip has been reported by the device, once for its path.
    std::shared_ptr<const AudioClip> loaded = GetEngine().GetAudio().Clip(clip.path);
    // Returning here leaves sound_ and the state as they were, so a failed Play does not interrupt
    // a sound that is already running.
    if (!loaded) return false;
    sound_ = std::move(loaded);
    return true;
}

double AudioSource::Clamp(double seconds, const char* action) const {
    const double length = sound_->Length();
    // Both ends are allowed. A position equal to the length is kept, and the next counted step
    // ends or wraps it.
    if (std::isfinite(seconds) && seconds >= 0.0 && seconds <= length) return seconds;
    // On a looping 2 s clip, 5 becomes 1 without a log line. Without loop the same 5 is logged and
    // becomes 2; negative and non-finite times become 0.
    if (loop && std::isfinite(seconds) && seconds > length) return std::fmod(seconds, length);
    const double clamped = std::isfinite(seconds) && seconds > length ? length : 0.0;
    Log::Line("AudioSource on \"" + Object().Name() + "\": " + action + "(" + Seconds(seconds) + ") is outside " +
              sound_->Path() + " (0.." + Seconds(length) + " s); using " + Seconds(clamped));
    return clamped;
}

void AudioSource::Start(double seconds) {
    state_ = State::Playing;
    position_ = seconds;
    countFrom_ = Frame();
    // Bumped even when the position is the same, so a Play on a sound still at 0 also counts as a
    // jump. A scheduled end set earlier stays, since EndPlayback is what clears it.
    ++seek_;
    GetEngine().GetAudio().Sync(*this);
}

void AudioSource::Play() {
    if (!Prepare("Play")) return;
    Start(0.0);
}

void AudioSource::PlayFrom(double seconds) {
    if (!Prepare("PlayFrom")) return;
    Start(Clamp(seconds, "PlayFrom"));
}

void AudioSource::SetTime(double seconds) {
    if (state_ == State::Stopped) {
        Log::Line("AudioSource on \"" + Object().Name() +
                  "\": SetTime needs a playing or paused sound (PlayFrom starts at a time); ignored");
        return;
    }
    position_ = Clamp(seconds, "SetTime");
    countFrom_ = Frame();
    ++seek_;
    GetEngine().GetAudio().Sync(*this);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    GetEngine().GetAudio().Sync(*this);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // The frame in progress is skipped as in Start, but seek_ stays, because the position did not
    // jump while paused.
    countFrom_ = Frame();
    GetEngine().GetAudio().Sync(*this);
}

void AudioSource::EndPlayback() {
    state_ = State::Stopped;
    position_ = 0.0;
    scheduledEnd_.reset();
}

void AudioSource::Stop() {
    const bool had = state_ != State::Stopped;
    // Runs for a stopped source too, so that Stop also drops an end time scheduled for the next
    // sound. Sync is needed only if there was a sound.
    EndPlayback();
    if (had) GetEngine().GetAudio().Sync(*this);
}

void AudioSource::SetClip(const AssetPath& path) {
    // Setting the same path again lets the current sound play on.
    if (path == clip) return;
    Stop();
    clip = path;
    // Released only after Stop, because a sound that is not stopped still needs its length in Step
    // and SetTime.
    sound_.reset();
    warnedNoClip_ = false;
    if (IsActiveAndEnabled()) GetEngine().GetAudio().Clip(clip.path);  // loads (and reports) it now
}

void AudioSource::SetVolume(float value) {
    volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    if (state_ != State::Stopped) GetEngine().GetAudio().Sync(*this);
}

void AudioSource::SetPitch(float value) {
    if (!std::isfinite(value) || value < kMinPitch || value > kMaxPitch) {
        // A pitch of 50 is kept as 20 and 0.01 as 0.05, while NaN or infinity becomes 1.
        const float kept = std::isfinite(value) ? std::clamp(value, kMinPitch, kMaxPitch) : 1.0f;
        Log::Line("AudioSource on \"" + Object().Name() + "\": pitch " + Seconds(value) + " is outside " +
                  Seconds(kMinPitch) + ".." + Seconds(kMaxPitch) + "; using " + Seconds(kept));
        value = kept;
    }
    pitch = value;
    if (state_ != State::Stopped) GetEngine().GetAudio().Sync(*this);
}

void AudioSource::SetScheduledEndTime(double dspTime) { scheduledEnd_ = dspTime; }

double AudioSource::ClipLength() {
    // Asks for the clip named by the field, not sound_, so after a direct write to the field this
    // can differ from the clip being heard.
    std::shared_ptr<const AudioClip> loaded = GetEngine().GetAudio().Clip(clip.path);
    return loaded ? loaded->Length() : 0.0;
}

void AudioSource::Step(double delta, uint64_t frame, double dspTime) {
    if (state_ == State::Stopped) return;
    // Tested before the playing check, so a paused sound also ends on schedule. The epsilon
    // absorbs rounding in the summed clock.
    if (scheduledEnd_ && dspTime + Time::kEpsilon >= *scheduledEnd_) {
        EndPlayback();
        return;
    }
    if (state_ != State::Playing || frame == countFrom_) return;
    const double length = sound_->Length();
    position_ += delta * EffectivePitch();
    if (position_ + Time::kEpsilon < length) return;
    if (!loop) {
        EndPlayback();
        return;
    }
    // On a 2 s loop, 1.9 plus a step of 0.2 gives 2.1 and wraps to 0.1, which keeps the overshoot.
    // A position just under the length passes fmod unchanged, so the next line moves it to 0.
    position_ = std::fmod(position_, length);
    if (length - position_ < Time::kEpsilon) position_ = 0.0;
}

void AudioSource::OnEnable() {
    AudioDevice& device = GetEngine().GetAudio();
    if (!clip.empty()) device.Clip(clip.path);  // loads ahead, and reports a bad clip early
    // Runs at each enable, so a source switched off and on again starts over from 0. The empty
    // test avoids the "no clip" line.
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::OnPause(bool paused) { GetEngine().GetAudio().SetApplicationPaused(paused); }

void AudioSource::Fields(FieldList<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip)
        .Add("loop", &AudioSource::loop)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("playOnAwake", &AudioSource::playOnAwake)
        .Add("mute", &AudioSource::mute);
}

}  // namespace platform
