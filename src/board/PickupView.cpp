#include "board/PickupView.h"

#include "core/Controller.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr float kShrinkDuration = 0.2f;
constexpr float kCopyLifetime = 0.3f;
constexpr float kClaimTimeout = 0.2f;

}  // namespace

void PickupView::OnUpdate() {
    if (clone && Controller::self && Controller::self->levelController)
        Controller::self->levelController->bottomObjvalue = clone->Position().x;
    platform::Engine& engine = GetEngine();
    if (engine.GetInput().PointerReleasedThisFrame() || !isPicked) return;
    GlobalData::arrowOn = true;
    mousePos = engine.ScreenToWorld(engine.GetInput().PointerPosition());
    if (clone) clone->SetPosition({mousePos.x, mousePos.y, 0.0f});
}

void PickupView::OnPointerDown() {
    isPicked = true;
    platform::GameObject* copy = GetEngine().GetScene().Clone(Object());
    if (copy == nullptr) return;
    // The story frame finds the template by the piece's exact name.
    copy->SetName(Object().Name());
    // The copy is only the picture being dragged: its own PickupView must not follow the pointer,
    // raise the arrows again after the release, or start a drag of its own when pressed.
    if (auto* copied = copy->GetComponent<PickupView>()) {
        copied->isPicked = false;
        copied->clone.Reset();
        copied->SetEnabled(false);
    }
    // While it shrinks away over the tray it must not take the press meant for the piece below.
    for (platform::Collider2D* collider : copy->GetComponents<platform::Collider2D>()) collider->SetPointerTarget(false);
    for (platform::CircleCollider2D* collider : copy->GetComponents<platform::CircleCollider2D>()) collider->radius = dropRadius;
    clone = copy->Self();
}

void PickupView::OnPointerUp() {
    StartSequence(WaitAndDestroy(clone));
    GlobalData::Picked = true;
    isPicked = false;
    GlobalData::arrowOn = false;
    GlobalData::checkStory = true;
    claimTimeout_.Stop();
    claimTimeout_ = StartSequence(StopPicked());
}

void PickupView::OnPointerCancel() {
    if (!isPicked) return;
    isPicked = false;
    GlobalData::arrowOn = false;
    if (clone) GetEngine().GetScene().Destroy(*clone);
    clone.Reset();
}

std::optional<glm::vec2> PickupView::ScreenPosition() const {
    const platform::Engine& engine = GetEngine();
    const platform::Camera* camera = engine.MainCamera();
    if (camera == nullptr) return std::nullopt;
    const glm::vec3 at = Object().Position();
    return camera->WorldToScreen({at.x, at.y}, engine.ScreenSize());
}

platform::Sequence PickupView::WaitAndDestroy(platform::Ref<platform::GameObject> copy) {
    if (!copy) co_return;
    GetEngine().GetTweens().ScaleTo(copy, 0.0f, kShrinkDuration).SetEase(platform::Ease::Default);
    // The removal is booked with the scene rather than left to this sequence, so the copy still
    // goes if the tray piece (which runs the sequence) is removed first.
    GetEngine().GetScene().Destroy(*copy, kCopyLifetime);
    co_await platform::Wait(kCopyLifetime);
}

void PickupView::OnDestroy() {
    // A piece removed in the middle of a drag takes its copy along; nothing else would.
    if (isPicked && clone) GetEngine().GetScene().Destroy(*clone);
}

platform::Sequence PickupView::StopPicked() {
    co_await platform::Wait(kClaimTimeout);
    GlobalData::Picked = false;
}

void PickupView::Fields(platform::FieldList<PickupView>& f) {
    f.Add("isPicked", &PickupView::isPicked)
        .Add("mousePos", &PickupView::mousePos)
        .Add("clone", &PickupView::clone)
        .Add("dropRadius", &PickupView::dropRadius);
}

}  // namespace game
