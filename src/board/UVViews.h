#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// A painting helper that scenes may bind to controls: it shows the paint object, copies a scale
// onto it and stamps copies of it, each drawn above the one before.
class UVViews final : public platform::Component {
public:
    platform::Ref<platform::GameObject> waxRollerLine;
    platform::Ref<platform::GameObject> paintObj;
    platform::Ref<platform::GameObject> parent;
    int sortNum = 0;
    bool isStartNailCut = false;

    void StartNailCutMechanics();
    void SetPaintObjScale(platform::GameObject& scale);
    void PaintNow();

    static void Fields(platform::FieldList<UVViews>& f);

private:
    void DisableAll();
};

}  // namespace game
