/*
 * Stamps copies of a paint object and moves the original's drawing order on after each stamp, so
 * that the stamps stack. StartNailCutMechanics hides both tools before showing the paint object.
 * PaintNow can then be called repeatedly and keeps its count in sortNum between calls.
 */
#include "board/UVViews.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {

void UVViews::DisableAll() {
    if (waxRollerLine) waxRollerLine->SetActive(false);
    if (paintObj) paintObj->SetActive(false);
}

void UVViews::StartNailCutMechanics() {
    DisableAll();
    if (paintObj) paintObj->SetActive(true);
    isStartNailCut = true;
}

void UVViews::SetPaintObjScale(platform::GameObject& scale) {
    if (paintObj) paintObj->SetLocalScale(scale.LocalScale());
}

void UVViews::PaintNow() {
    if (!paintObj) {
        platform::Log::Line("UVViews: no paint object to paint with");
        return;
    }
    platform::GameObject* under = parent ? parent.Get() : nullptr;
    // The copy is taken before the order changes below. With sortNum at 5, this call moves
    // paintObj to order 5 and sortNum to 6, so the next copy is taken from a paint object at order
    // 5.
    if (platform::GameObject* copy = GetEngine().GetScene().Clone(*paintObj, under)) {
        copy->SetPosition(paintObj->Position());
        copy->SetRotation(paintObj->Rotation());
    }
    if (auto* renderer = paintObj->GetComponent<platform::SpriteRenderer>()) renderer->SetSortingOrder(sortNum);
    ++sortNum;
}

void UVViews::Fields(platform::FieldList<UVViews>& f) {
    f.Add("waxRollerLine", &UVViews::waxRollerLine)
        .Add("paintObj", &UVViews::paintObj)
        .Add("parent", &UVViews::parent)
        .Add("sortNum", &UVViews::sortNum)
        .Add("isStartNailCut", &UVViews::isStartNailCut);
    // Scene bindings.
    f.Message("StartNailCutMechanics", &UVViews::StartNailCutMechanics);
    f.Message("PaintNow", &UVViews::PaintNow);
}

}  // namespace game
