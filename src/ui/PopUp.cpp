/*
 * Runs one message box and one revive box that share a canvas and a pair of stored callbacks. Open
 * or OpenRevivePopUp stores the callbacks and shows a box; the buttons reach Submit or Cancel,
 * which go through Close. The message box closes in a sequence and the revive box at once, and
 * isOpen_ follows the end of each change, not its start.
 */
#include "ui/PopUp.h"

#include "audio/SoundManager.h"
#include "platform/data/FieldList.h"
#include "platform/scene/GameObject.h"
#include "ui/PopUpMotion.h"

namespace game {

namespace {

constexpr glm::vec3 kSettled{1.0f, 1.0f, 0.0f};

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button, 0, 0, 1, 1);
}

}  // namespace

void PopUp::OnCreate() {
    // While another popup holds the slot, a newcomer leaves before registering or touching its
    // canvas.
    if (Instance.Get() != nullptr) return;
    Instance.Register(*this);
    SetCanvasActive(false);
}

void PopUp::SetCanvasActive(bool active) {
    if (canvas) canvas->Object().SetActive(active);
}

void PopUp::Open(const std::string& /*title*/, const std::string& detailsText, const std::string& submitText,
                 const std::string& cancelText, bool withoutAnimation, Callback onSubmit, Callback onCancel) {
    SetActive(revivePopUp, false);
    SetActive(popUpBox, true);
    isSubmitClicked_ = std::move(onSubmit);
    isCancelClicked_ = std::move(onCancel);
    cancelAnimation_ = withoutAnimation;
    if (details) details->text = detailsText;
    // Both buttons are hidden first, so an empty text leaves its button off even if the previous
    // message used it.
    SetActive(submit, false);
    SetActive(cancel, false);
    if (!submitText.empty()) {
        if (submitTextValue) submitTextValue->text = submitText;
        SetActive(submit, true);
    }
    if (!cancelText.empty()) {
        if (cancelTextValue) cancelTextValue->text = cancelText;
        SetActive(cancel, true);
    }
    if (!cancelAnimation_) {
        // IsOpen stays false until the first zoom ends, 0.2 s later, so the back key does not see
        // this box before then.
        StartSequence(Opening());
        return;
    }
    SetCanvasActive(true);
    if (platform::Image* image = panel.Get()) {
        platform::Color c = image->GetColor();
        c.a = PopUpMotion::kBackdropAlpha;
        image->SetColor(c);
    }
    if (popUpBox) popUpBox->SetLocalScale(kSettled);
    isOpen_ = true;
}

void PopUp::OpenRevivePopUp(Callback onSubmit, Callback onCancel) {
    SetActive(popUpBox, false);
    SetCanvasActive(true);
    SetActive(revivePopUp, true);
    isSubmitClicked_ = std::move(onSubmit);
    isCancelClicked_ = std::move(onCancel);
    isOpen_ = true;
}

platform::Sequence PopUp::Opening() {
    SetCanvasActive(true);
    FadePanel(PopUpMotion::kBackdropAlpha);
    co_await PopUpMotion::ZoomIn(Self(), popUpBox, kSettled);
    isOpen_ = true;
}

void PopUp::Close(Callback isClicked) {
    // The revive box has no closing animation. The flags are cleared before the callback runs, so
    // the callback may open another box.
    if (revivePopUp && revivePopUp->ActiveSelf()) {
        revivePopUp->SetActive(false);
        SetCanvasActive(false);
        isOpen_ = false;
        if (isClicked) isClicked(true);
        return;
    }
    StartSequence(Closing(std::move(isClicked)));
}

// The box still counts as open through both closing zooms, 0.4 s in all. The callback comes last,
// when the canvas is already off, so a box it opens is not hidden again by this sequence.
platform::Sequence PopUp::Closing(Callback isClicked) {
    FadePanel(0.0f);
    co_await PopUpMotion::ZoomOut(popUpBox);
    SetCanvasActive(false);
    isOpen_ = false;
    if (isClicked) isClicked(true);
}

void PopUp::FadePanel(float alpha) {
    platform::Image* image = panel.Get();
    if (image == nullptr) return;
    if (alpha == 1.0f) {
        platform::Color c = image->GetColor();
        c.a = 0.0f;
        image->SetColor(c);
    }
    PopUpMotion::FadePanel(*this, panel, alpha);
}

void PopUp::Submit() {
    ButtonSound();
    // A box opened without animation tells the caller first and then closes; otherwise the
    // callback travels with Close and runs once the box is gone.
    if (cancelAnimation_) {
        if (isSubmitClicked_) isSubmitClicked_(true);
        Close(nullptr);
        return;
    }
    Close(isSubmitClicked_);
}

void PopUp::Cancel() {
    ButtonSound();
    // This callback also receives true: the caller tells the buttons apart by which callback runs,
    // not by its argument.
    Close(isCancelClicked_);
}

void PopUp::Fields(platform::FieldList<PopUp>& f) {
    f.Add("canvas", &PopUp::canvas)
        .Add("panel", &PopUp::panel)
        .Add("popUpBox", &PopUp::popUpBox)
        .Add("revivePopUp", &PopUp::revivePopUp)
        .Add("reviveSliceImage", &PopUp::reviveSliceImage)
        .Add("submit", &PopUp::submit)
        .Add("cancel", &PopUp::cancel)
        .Add("submitTextValue", &PopUp::submitTextValue)
        .Add("cancelTextValue", &PopUp::cancelTextValue)
        .Add("details", &PopUp::details);
    f.Message("Submit", &PopUp::Submit);
    f.Message("Cancel", &PopUp::Cancel);
}

}  // namespace game
