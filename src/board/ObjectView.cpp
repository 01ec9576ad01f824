/*
 * A press raises the story-check flag at once, while the prop itself goes half a second later.
 */
#include "board/ObjectView.h"

#include "core/GlobalData.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

constexpr float kTapRemoveDelay = 0.5f;

}  // namespace

void ObjectView::OnPointerDown() {
    GetEngine().GetScene().Destroy(Object(), kTapRemoveDelay);
    GlobalData::checkStory = true;
}

}  // namespace game
