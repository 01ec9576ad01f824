#include "board/InsideFrameView.h"

#include "platform/data/FieldList.h"

namespace game {

void InsideFrameView::OnTriggerStay(platform::GameObject& other) {
    if ((other.Layer() == 8 || other.Layer() == 9) && !c) {
        c = other.Self();
        other.SetPosition(Object().Position());
    }
}

void InsideFrameView::OnTriggerEnd(platform::GameObject& /*other*/) { c.Reset(); }

void InsideFrameView::Fields(platform::FieldList<InsideFrameView>& f) {
    f.Add("c", &InsideFrameView::c);
}

}  // namespace game
