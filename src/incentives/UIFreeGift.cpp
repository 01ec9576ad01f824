#include "incentives/UIFreeGift.h"

#include "platform/data/FieldList.h"

namespace game {

void UIFreeGift::Fields(platform::FieldList<UIFreeGift>& /*f*/) {}

}  // namespace game
