#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace examples {

// Plays its object's audio source when its button sends "PlaySound", and logs "demo sound".
class DemoSoundButton final : public platform::Component {
public:
    void PlaySound();

    static void Fields(platform::FieldList<DemoSoundButton>& f);
};

}  // namespace examples
