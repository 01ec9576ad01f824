/*
 * Binds the row's items and their spacing to scene data.
 */
#include "shop/ScrollRectSnap.h"

#include "platform/data/FieldList.h"

namespace game {

void ScrollRectSnap::Fields(platform::FieldList<ScrollRectSnap>& f) {
    f.Add("items", &ScrollRectSnap::items);
    f.Add("padding", &ScrollRectSnap::padding);
}

}  // namespace game
