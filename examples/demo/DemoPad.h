#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// A trigger area that lights up while something touches it, and says so in the log.
class DemoPad final : public Component {
public:
    Color idleColor{0.75f, 0.75f, 0.75f, 1.0f};
    Color litColor{0.45f, 0.9f, 0.45f, 1.0f};

    void OnStart() override;
    void OnTriggerBegin(GameObject& other) override;
    void OnTriggerEnd(GameObject& other) override;
    bool Lit() const { return touching_ > 0; }

    static void Fields(FieldList<DemoPad>& f);

private:
    void Paint();
    int touching_ = 0;
};

}  // namespace platform
