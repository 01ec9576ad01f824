#pragma once

#include <string>

#include "platform/data/FieldList.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays its object's audio source when its button sends "PlaySound", and logs "demo sound".
class DemoSoundButton final : public Component {
public:
    void PlaySound();

    static void Fields(FieldList<DemoSoundButton>& f) { f.Message("PlaySound", &DemoSoundButton::PlaySound); }
};

}  // namespace platform
