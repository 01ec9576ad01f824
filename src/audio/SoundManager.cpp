#include "audio/SoundManager.h"

#include "audio/UISound.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace game {

void SoundManager::OnCreate() {
    Instance.Register(*this);
    // A second manager is not registered but still follows the stored switch.
    CheckSound();
}

bool SoundManager::AboutToBeCreated(const Source& s) {
    if (!s || !s->Enabled() || s->IsActiveAndEnabled() || !s->Object().InScene()) return false;
    for (const platform::GameObject* o = &s->Object(); o != nullptr; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

void SoundManager::OnStart() {
    if (!menuMusicWaits_) return;
    menuMusicWaits_ = false;
    PlaySound(gameStartMusic, 0, 0, 1, 1);
}

void SoundManager::PlaySound(const Source& audio, float startTime, float endTime, float volume, float pitch) {
    if (!isSound || !audio) return;
    audio->SetPitch(pitch);
    audio->SetVolume(volume);
    if (startTime == 0.0f) {
        audio->Play();
        return;
    }
    audio->PlayFrom(startTime);
    audio->SetScheduledEndTime(GetEngine().GetAudio().DspTime() + static_cast<double>(endTime - startTime));
}

void SoundManager::PauseSound(const Source& audio) {
    if (audio) audio->Pause();
}

bool SoundManager::IsAudioPlaying(const Source& audio) const { return audio && audio->IsPlaying(); }

void SoundManager::ChangePitch(const Source& source, float pitch, float duration) {
    if (!source) return;
    // The tween lives with the source's object; the handles read empty once it is gone.
    GetEngine()
        .GetTweens()
        .FloatTo(
            source->Object().Self(), [source] { return source ? source->pitch : 0.0f; },
            [source](float value) {
                if (source) source->SetPitch(value);
            },
            pitch, duration)
        .SetEase(platform::Ease::Default);
}

void SoundManager::PoolAndPlay(const platform::TemplateRef& soundObj, const platform::Ref<platform::GameObject>& t) {
    if (!isSound) return;
    if (!pool) {
        platform::Log::Line("SoundManager on \"" + Object().Name() + "\": no pool set; \"" +
                            (soundObj ? soundObj.Name() : std::string("(none)")) + "\" not played");
        return;
    }
    platform::Ref<platform::GameObject> copy = pool->Pool(soundObj);
    if (!copy) return;
    if (t) copy->SetPosition(t->Position());
    copy->SetActive(true);
}

void SoundManager::StopBG(const Source& s, float smoothEndTime) {
    if (!s) return;
    if (smoothEndTime < 0.0f) {
        s->Stop();
        return;
    }
    StartSequence(IE_StopBG(s, smoothEndTime));
}

platform::Sequence SoundManager::IE_StopBG(Source s, float smoothEndTime) {
    // Each step eases from the volume the last one left, so the fade falls faster than a line.
    // The same rounding allowance as the engine's waits, so summed float deltas of exactly T
    // seconds end the fade on that frame rather than one later.
    const float end = smoothEndTime - static_cast<float>(platform::Time::kEpsilon);
    float l = 0.0f;
    while (l < end) {
        if (!s) co_return;
        const float fraction = l / smoothEndTime;
        s->SetVolume(s->volume + (0.0f - s->volume) * fraction);
        l += GetEngine().GetTime().DeltaTime();
        co_await platform::NextFrame();
    }
    if (s) s->Stop();
}

void SoundManager::CheckSound() {
    isSound = GetEngine().GetSettings().GetInt(IS_SOUND, 0) == 0;
    UISound::UpdateSoundIcon(isSound);
    // A source on a child or on a later object of the scene is created after the manager; its
    // music then starts in the manager's first frame instead of being refused now.
    menuMusicWaits_ = AboutToBeCreated(gameStartMusic);
    if (!menuMusicWaits_) PlaySound(gameStartMusic, 0, 0, 1, 1);
}

void SoundManager::ToggleSound(const std::function<void(bool)>& isSoundOn) {
    platform::Settings& settings = GetEngine().GetSettings();
    if (isSound) {
        isSound = false;
        settings.SetInt(IS_SOUND, 1);
        if (isSoundOn) isSoundOn(false);
        if (gameplayBgSoung) gameplayBgSoung->Stop();
        if (gameStartMusic) gameStartMusic->Stop();
    } else {
        isSound = true;
        settings.SetInt(IS_SOUND, 0);
        if (isSoundOn) isSoundOn(true);
    }
    PlaySound(gameStartMusic, 0, 0, 1, 1);
    UISound::UpdateSoundIcon(isSound);
}

void SoundManager::ResetSequence() { index = 0; }

void SoundManager::StopAllReactionSound(float /*isSmoothOff*/) {}

void SoundManager::Fields(platform::FieldList<SoundManager>& f) {
    f.Add("button", &SoundManager::button)
        .Add("gameStartMusic", &SoundManager::gameStartMusic)
        .Add("gameplayBgSoung", &SoundManager::gameplayBgSoung)
        .Add("levelWin", &SoundManager::levelWin)
        .Add("matchedRight", &SoundManager::matchedRight)
        .Add("matchedWrong", &SoundManager::matchedWrong)
        .Add("poof", &SoundManager::poof)
        .Add("screamsFemale", &SoundManager::screamsFemale)
        .Add("screamsMale", &SoundManager::screamsMale)
        .Add("shavingSound", &SoundManager::shavingSound)
        .Add("waxPaperPull", &SoundManager::waxPaperPull)
        .Add("index", &SoundManager::index)
        .Add("pool", &SoundManager::pool);
}

}  // namespace game
