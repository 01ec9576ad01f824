#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays its object's audio source when its button sends "PlaySound", and logs "demo sound".
class DemoSoundButton final : public Component {
public:
    void PlaySound();

    static void Fields(FieldList<DemoSoundButton>& f);
};

}  // namespace platform
