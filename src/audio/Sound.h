#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// A one-shot sound object: plays its source through the sound manager when enabled and switches
// its object off once the source is quiet, which hands a pooled copy back to its pool. List the
// AudioSource before this component: a source not yet created refuses to play (with a log line).
class Sound : public platform::Component {
public:
    platform::Ref<platform::AudioSource> source;

    void OnEnable() override;
    void OnUpdate() override;

    static void Fields(platform::FieldList<Sound>& f);
};

}  // namespace game
