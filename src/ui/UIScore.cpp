/*
 * Shifts an icon to the left by the width of the label's text whenever its character count
 * changes.
 */
#include "ui/UIScore.h"

#include "platform/data/FieldList.h"

namespace game {

void UIScore::OnUpdate() {
    platform::Text* label = text.Get();
    platform::GameObject* target = icon.Get();
    if (label == nullptr || target == nullptr) return;
    const int count = label->CharacterCount();
    if (count == length) return;
    length = count;
    x = 0.0f;
    // One width more than the text has: 3 characters at a textSize of 10 give -40, and an xOffset
    // of 5 then puts the icon at -45.
    if (count >= 0) x = -static_cast<float>(count + 1) * textSize;
    target->SetLocalPosition({x - xOffset, target->LocalPosition().y, 0.0f});
}

void UIScore::Fields(platform::FieldList<UIScore>& f) {
    f.Add("icon", &UIScore::icon).Add("text", &UIScore::text).Add("textSize", &UIScore::textSize)
        .Add("xOffset", &UIScore::xOffset);
}

}  // namespace game
