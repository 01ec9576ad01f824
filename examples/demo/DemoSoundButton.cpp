#include "demo/DemoSoundButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

void DemoSoundButton::PlaySound() {
    if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Play();
    Log::Line("demo sound");
}

void DemoSoundButton::Fields(FieldList<DemoSoundButton>& f) {
    f.Message("PlaySound", &DemoSoundButton::PlaySound);
}

}  // namespace platform
