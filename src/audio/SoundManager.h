#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "toolkit/ObjectPool.h"

namespace game {

// The one way the game plays music and effects, so that the stored on/off switch is respected in
// a single place. Holds one audio source per sound; the sources belong to the scene.
class SoundManager : public platform::Component {
public:
    using Source = platform::Ref<platform::AudioSource>;

    static inline platform::InstanceSlot<SoundManager> Instance;
    // The master switch, true when sound is on. Lives for the process; the stored value is its
    // inverse.
    static inline bool isSound = true;

    Source button;
    Source gameStartMusic;
    Source gameplayBgSoung;
    Source levelWin;
    Source matchedRight;
    Source matchedWrong;
    Source poof;  // a refused piece leaving the board
    std::vector<Source> screamsFemale;
    std::vector<Source> screamsMale;
    Source shavingSound;
    std::vector<Source> waxPaperPull;
    int index = 0;
    platform::Ref<ObjectPool> pool;

    void OnCreate() override;
    void OnStart() override;

    // Plays `audio` when the switch is on. With startTime 0 the whole clip plays; otherwise only
    // the stretch from startTime to endTime.
    void PlaySound(const Source& audio, float startTime, float endTime, float volume, float pitch);
    void PauseSound(const Source& audio);
    bool IsAudioPlaying(const Source& audio) const;
    // Eases the pitch to `pitch` over `duration` seconds.
    void ChangePitch(const Source& source, float pitch, float duration);
    // Plays a one-shot sound object taken from the pool, at t's position when t is given.
    void PoolAndPlay(const platform::TemplateRef& soundObj, const platform::Ref<platform::GameObject>& t = {});
    // Negative smoothEndTime stops at once; otherwise the sound fades out over that many seconds.
    void StopBG(const Source& s, float smoothEndTime);
    void CheckSound();
    void ToggleSound(const std::function<void(bool)>& isSoundOn);
    void ResetSequence();
    void StopAllReactionSound(float isSmoothOff);
    // The game has no vibration; kept so scene bindings resolve.
    void HapticLight() {}
    void HapticMedium() {}
    void HapticHeavy() {}
    void HapticFail() {}
    void HapticSuccess() {}

    static void Fields(platform::FieldList<SoundManager>& f);

private:
    static constexpr const char* IS_SOUND = "isSound";

    platform::Sequence IE_StopBG(Source s, float smoothEndTime);
    // Active in the scene but not created yet: a source later in the activation order than this.
    static bool AboutToBeCreated(const Source& s);

    bool menuMusicWaits_ = false;  // the menu music's source was not created yet at CheckSound
};

}  // namespace game
