#include "demo/DemoSoundButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

void DemoSoundButton::OnMessage(const std::string& name, const std::any&) {
    if (name != "PlaySound") return;
    if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Play();
    Log::Line("demo sound");
}

}  // namespace platform
