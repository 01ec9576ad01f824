/*
 * Captures an object on either accepted layer when it touches the area and moves it to the centre
 * once; while `c` is set, further contacts change nothing.
 */
#include "board/InsideFrameView.h"

#include "core/LAYERS.h"
#include "platform/data/FieldList.h"

namespace game {

void InsideFrameView::OnTriggerStay(platform::GameObject& other) {
    if ((other.Layer() == LAYERS::PLAYER_LAYER || other.Layer() == LAYERS::PLATFORM_LAYER) && !c) {
        c = other.Self();
        other.SetPosition(Object().Position());
    }
}

void InsideFrameView::OnTriggerEnd(platform::GameObject& /*other*/) { c.Reset(); }

void InsideFrameView::Fields(platform::FieldList<InsideFrameView>& f) {
    f.Add("c", &InsideFrameView::c);
}

}  // namespace game
