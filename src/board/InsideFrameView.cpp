#include "board/InsideFrameView.h"

namespace game {

void InsideFrameView::OnTriggerStay(platform::GameObject& other) {
    if ((other.Layer() == 8 || other.Layer() == 9) && !c) {
        c = other.Self();
        other.SetPosition(Object().Position());
    }
}

void InsideFrameView::OnTriggerEnd(platform::GameObject& /*other*/) { c.Reset(); }

}  // namespace game
