#pragma once

#include <string>

#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays its object's audio source when its button sends "PlaySound", and logs "demo sound".
class DemoSoundButton final : public Component {
public:
    void OnMessage(const std::string& name, const std::any& argument) override;
};

}  // namespace platform
