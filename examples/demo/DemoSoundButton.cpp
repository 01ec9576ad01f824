/*
 * Answers the message "PlaySound", bound to its method through the field list, by playing the
 * audio source on the same object.
 */
#include "demo/DemoSoundButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace examples {

void DemoSoundButton::PlaySound() {
    // Without an audio source nothing plays, but the line below is still logged.
    if (platform::AudioSource* source = Object().GetComponent<platform::AudioSource>()) source->Play();
    platform::Log::Line("demo sound");
}

void DemoSoundButton::Fields(platform::FieldList<DemoSoundButton>& f) {
    f.Message("PlaySound", &DemoSoundButton::PlaySound);
}

}  // namespace examples
