#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace examples {

// Turns its object about z at a steady rate; the smoke scene's per-frame work.
class Spinner final : public platform::Component {
public:
    float degreesPerSecond = 90.0f;

    void OnUpdate() override;
    static void Fields(platform::FieldList<Spinner>& f);
};

}  // namespace examples
