/*
 * Registers Disable as a message under that name; calling it deactivates the object without
 * destroying it.
 */
#include "board/PointPopUpView.h"

#include "platform/data/FieldList.h"
#include "platform/scene/GameObject.h"

namespace game {

void PointPopUpView::Disable() { Object().SetActive(false); }

void PointPopUpView::Fields(platform::FieldList<PointPopUpView>& f) { f.Message("Disable", &PointPopUpView::Disable); }

}  // namespace game
