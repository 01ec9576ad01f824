/*
 * Builds the popup zooms and the backdrop fade from the shared Actions, in steps of equal length.
 */
#include "ui/PopUpMotion.h"

#include "toolkit/Actions.h"

namespace game {

namespace {

constexpr glm::vec3 kOvershoot{1.1f, 1.1f, 0.0f};
constexpr glm::vec3 kGone{0.0f, 0.0f, 0.0f};

}  // namespace

void PopUpMotion::FadePanel(platform::Component& host, const platform::Ref<platform::Image>& panel, float alpha) {
    if (!panel) return;
    host.StartSequence(Actions::FadeTo(panel, alpha, kStepSeconds));
}

platform::Sequence PopUpMotion::ZoomIn(platform::Ref<platform::Component> host, platform::Ref<platform::GameObject> box,
                                       glm::vec3 settled) {
    if (box) box->SetLocalScale(kGone);
    co_await Actions::ZoomTo(box, kOvershoot, kStepSeconds);
    // Running the settling zoom on the host lets ZoomIn end at 0.2 s while the box is still
    // shrinking back until about 0.4 s. A host that has gone leaves the box at the overshoot size.
    if (host) host->StartSequence(Actions::ZoomTo(box, settled, kStepSeconds));
}

platform::Sequence PopUpMotion::ZoomOut(platform::Ref<platform::GameObject> box) {
    co_await Actions::ZoomTo(box, kOvershoot, kStepSeconds);
    co_await Actions::ZoomTo(box, kGone, kStepSeconds);
}

}  // namespace game
