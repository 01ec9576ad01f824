/*
 * Plays a looping slide show on two images and changes the music while it is enabled. OnUpdate
 * adds up frame time and moves the index on after each full turn of hold plus fade; Show then
 * works out sprites, alpha and scale from the index and the time into the turn. SwitchMusic
 * records what it stopped and started on enabling, so that disabling undoes just that.
 */
#include "incentives/UITrailer.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

constexpr float kMusicFadeSeconds = 0.3f;

void SetAlpha(platform::Image& image, float alpha) {
    platform::Color c = image.GetColor();
    c.a = alpha;
    image.SetColor(c);
}

}  // namespace

void UITrailer::OnEnable() {
    current_ = 0;
    elapsed_ = 0.0f;
    if (pictures.empty()) platform::Log::Line("UITrailer: there are no pictures to play");
    Show(0.0f);
    SwitchMusic(true);
}

void UITrailer::OnDisable() { SwitchMusic(false); }

void UITrailer::OnUpdate() {
    if (pictures.empty()) return;
    elapsed_ += GetEngine().GetTime().DeltaTime();
    const float turn = holdSeconds + fadeSeconds;
    // A long frame can span several turns: with the default 1.7 s turn, 4.0 s moves on two
    // pictures and leaves 0.6 s. The test on turn keeps zero durations from looping forever.
    while (turn > 0.0f && elapsed_ >= turn) {
        elapsed_ -= turn;
        current_ = (current_ + 1) % pictures.size();
    }
    Show(elapsed_);
}

void UITrailer::Show(float elapsed) {
    if (pictures.empty()) return;
    const size_t next = (current_ + 1) % pictures.size();
    const float turn = holdSeconds + fadeSeconds;
    // With the defaults the alpha is 0 up to 1.2 s and 0.5 at 1.45 s. A zero fade skips the
    // division and gives a hard cut.
    const float fade = fadeSeconds > 0.0f ? std::clamp((elapsed - holdSeconds) / fadeSeconds, 0.0f, 1.0f) : 0.0f;
    if (platform::Image* picture = back.Get()) {
        picture->sprite = pictures[current_];
        SetAlpha(*picture, 1.0f);
        // Grows through the fade as well: halfway through a turn the default scale is 1.03.
        const float nearer = 1.0f + zoom * (turn > 0.0f ? elapsed / turn : 0.0f);
        picture->Object().SetLocalScale({nearer, nearer, 1.0f});
    }
    if (platform::Image* picture = front.Get()) {
        picture->sprite = pictures[next];
        SetAlpha(*picture, fade);
    }
}

void UITrailer::SwitchMusic(bool trailer) {
    SoundManager* sound = SoundManager::Instance.Get();
    if (sound == nullptr) return;
    if (trailer) {
        menuMusicWasPlaying_ = sound->IsAudioPlaying(sound->gameStartMusic);
        if (menuMusicWasPlaying_) sound->StopBG(sound->gameStartMusic, kMusicFadeSeconds);
        startedGameplayMusic_ = !sound->IsAudioPlaying(sound->gameplayBgSoung);
        if (startedGameplayMusic_) sound->PlaySound(sound->gameplayBgSoung, 0, 0, 1, 1);
        return;
    }
    if (startedGameplayMusic_) sound->StopBG(sound->gameplayBgSoung, kMusicFadeSeconds);
    if (menuMusicWasPlaying_) sound->PlaySound(sound->gameStartMusic, 0, 0, 1, 1);
    // Cleared so that a second switch-off in a row neither stops nor restarts anything.
    menuMusicWasPlaying_ = false;
    startedGameplayMusic_ = false;
}

void UITrailer::Fields(platform::FieldList<UITrailer>& f) {
    f.Add("back", &UITrailer::back)
        .Add("front", &UITrailer::front)
        .Add("pictures", &UITrailer::pictures)
        .Add("holdSeconds", &UITrailer::holdSeconds)
        .Add("fadeSeconds", &UITrailer::fadeSeconds)
        .Add("zoom", &UITrailer::zoom);
}

}  // namespace game
