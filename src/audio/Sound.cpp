/*
 * Hands the source to the sound manager on enable, then checks it each update and deactivates the
 * object once it is not playing.
 */
#include "audio/Sound.h"

#include "audio/SoundManager.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void Sound::OnEnable() {
    if (!SoundManager::Instance) {
        platform::Log::Line("Sound on \"" + Object().Name() + "\": no sound manager in the scene; not played");
        return;
    }
    // With a start time of 0 the manager plays from the beginning and ignores the end time.
    SoundManager::Instance->PlaySound(source, 0, 0, 1, 1);
}

void Sound::OnUpdate() {
    // This also ends an object whose source never started, as when sound is switched off.
    if (!source || !source->IsPlaying()) Object().SetActive(false);
}

void Sound::Fields(platform::FieldList<Sound>& f) {
    f.Add("source", &Sound::source);
}

}  // namespace game
