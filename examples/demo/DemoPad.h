#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace examples {

// A trigger area that lights up while something touches it, and says so in the log.
class DemoPad final : public platform::Component {
public:
    platform::Color idleColor{0.75f, 0.75f, 0.75f, 1.0f};
    platform::Color litColor{0.45f, 0.9f, 0.45f, 1.0f};

    void OnStart() override;
    void OnTriggerBegin(platform::GameObject& other) override;
    void OnTriggerEnd(platform::GameObject& other) override;
    bool Lit() const { return touching_ > 0; }

    static void Fields(platform::FieldList<DemoPad>& f);

private:
    void Paint();
    int touching_ = 0;
};

}  // namespace examples
