/*
 * Runs one popup canvas with two boxes, a message box and a coin box, through a pair of timed
 * sequences. Open and OpenCoinPopUp start Opening; ButtonAction, Cancel and Close start Closing.
 * Open stores the caller's callback, and ButtonAction and Cancel hand it to Closing, while Close
 * brings its own. The shared canvas, panel and isOpen flag are changed inside those sequences, so
 * they follow the animation and not the call.
 */
#include "incentives/IncentivePopUp.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/PopUpMotion.h"

namespace game {

namespace {

constexpr glm::vec3 kSettled{1.0f, 1.0f, 1.0f};

}  // namespace

void IncentivePopUp::OnCreate() {
    // The first popup created keeps the slot; a later one returns here without touching its
    // canvas.
    if (Instance.Get() != nullptr) return;
    Instance.Register(*this);
    // Canvases are drawn in screen space here, so there is no camera to point them at.
    SetCanvasActive(false);
}

void IncentivePopUp::OnUpdate() {
    if (GetEngine().GetInput().KeyDown("C")) OpenCoinPopUp();
}

void IncentivePopUp::SetCanvasActive(bool active) {
    if (canvas) canvas->Object().SetActive(active);
}

void IncentivePopUp::Open(const std::string& detailsText, const std::string& buttonText, bool isToActiveCharacterHolder,
                          Callback isButtonClicked) {
    if (characterImage) characterImage->Object().SetActive(false);
    isSubmitClicked_ = std::move(isButtonClicked);
    if (details) {
        details->text = detailsText;
        details->Object().SetActive(true);
    }
    // The holder starts hidden on each Open; ActiveCharacterHolder then shows it in place of the
    // line of text switched on above.
    SetActive(characterHolder, false);
    if (isToActiveCharacterHolder) ActiveCharacterHolder();
    if (!buttonText.empty() && buttonTextValue) buttonTextValue->text = buttonText;
    StartSequence(Opening(popUpBox, coinPopUpBox));
}

void IncentivePopUp::OpenCoinPopUp() { StartSequence(Opening(coinPopUpBox, popUpBox)); }

void IncentivePopUp::ActiveCharacterHolder() {
    SetActive(characterHolder, true);
    if (details) details->Object().SetActive(false);
}

platform::Sequence IncentivePopUp::Opening(platform::Ref<platform::GameObject> box, platform::Ref<platform::GameObject> other) {
    SetCanvasActive(true);
    PopUpMotion::FadePanel(*this, panel, PopUpMotion::kBackdropAlpha);
    if (other) other->SetLocalScale(glm::vec3(0.0f));
    SetActive(box, true);
    SetActive(other, false);
    co_await PopUpMotion::ZoomIn(Self(), box, kSettled);
    // Set after the zoom, so IsOpen still answers false while the box is growing.
    isOpen = true;
}

// Both parameters are taken by value because the sequence outlives the call that starts it; a
// reference could dangle after the first wait.
platform::Sequence IncentivePopUp::Closing(platform::Ref<platform::GameObject> box, Callback callback) {
    PopUpMotion::FadePanel(*this, panel, 0.0f);
    co_await PopUpMotion::ZoomOut(box);
    // Switched off after the zoom has ended, or the shrinking box would vanish at once.
    SetCanvasActive(false);
    isOpen = false;
    // Runs with the canvas off and isOpen already false, and before the shown character is
    // destroyed.
    if (callback) callback(true);
    if (showedCharacter) {
        GetEngine().GetScene().Destroy(*showedCharacter);
        showedCharacter.Reset();
    }
}

void IncentivePopUp::ButtonAction() { StartSequence(Closing(popUpBox, isSubmitClicked_)); }

void IncentivePopUp::Cancel(bool isCoinPopUp) {
    StartSequence(Closing(isCoinPopUp ? coinPopUpBox : popUpBox, isSubmitClicked_));
}

void IncentivePopUp::Close(Callback isClicked) { StartSequence(Closing(popUpBox, std::move(isClicked))); }

void IncentivePopUp::Fields(platform::FieldList<IncentivePopUp>& f) {
    f.Add("canvas", &IncentivePopUp::canvas)
        .Add("panel", &IncentivePopUp::panel)
        .Add("popUpBox", &IncentivePopUp::popUpBox)
        .Add("coinPopUpBox", &IncentivePopUp::coinPopUpBox)
        .Add("buttonTextValue", &IncentivePopUp::buttonTextValue)
        .Add("details", &IncentivePopUp::details)
        .Add("characterHolder", &IncentivePopUp::characterHolder)
        .Add("characterImage", &IncentivePopUp::characterImage)
        .Add("watchAd", &IncentivePopUp::watchAd)
        .Add("showedCharacter", &IncentivePopUp::showedCharacter)
        .Add("isOpen", &IncentivePopUp::isOpen);
    f.Message("ButtonAction", &IncentivePopUp::ButtonAction);
    f.Message<std::optional<std::string>>("Cancel", [](IncentivePopUp& popup, const std::optional<std::string>& box) {
        popup.Cancel(box == "coin");
    });
}

}  // namespace game
