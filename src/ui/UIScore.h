#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// Keeps an icon just left of a right-aligned number as the number grows or shrinks.
class UIScore final : public platform::Component {
public:
    platform::Ref<platform::GameObject> icon;
    platform::Ref<platform::Text> text;
    float textSize = 0.0f;  // width of one character in the icon's local units
    float xOffset = 0.0f;

    void OnUpdate() override;

    static void Fields(platform::FieldList<UIScore>& f);

private:
    float x = 0.0f;
    int length = 0;  // the count the icon was last placed for
};

}  // namespace game
