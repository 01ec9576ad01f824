/*
 * Plays the gift page: a vehicle brings a box, the box opens, and an item or a message appears.
 * Enabling the page starts Arrive; OpenGiftBox starts Open, which moves the box onto the page,
 * sends the vehicle away and calls Award. Award leaves the prize in `info`, and Back passes it to
 * the catalogue to be selected. The isToClose flag ties these together: it is false while the box
 * opens, and both OpenGiftBox and Back do nothing then.
 */
#include "incentives/UICharacterGift.h"

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "score/ScoreManager.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"
#include "toolkit/Actions.h"
#include "ui/UIPage.h"

namespace game {

namespace {

constexpr float kDriveSeconds = 0.2f;
constexpr float kBeforeSquash = 0.17f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kOpeningSeconds = 1.0f;
constexpr float kHolderScale = 1.5f;
const glm::vec3 kNudge{20.0f, 0.0f, 0.0f};
const glm::vec3 kGone{-850.0f, 0.0f, 0.0f};

void ShowGems(bool shown) {
    if (ScoreManager* score = ScoreManager::Instance.Get()) SetActive(score->rubyParent, shown);
}

}  // namespace

// Registering here and clearing in OnDisable ties Instance to the time the page is enabled, and
// each new enabling plays the arrival again.
void UICharacterGift::OnEnable() {
    Instance.Register(*this);
    StartSequence(Arrive());
    ShowGems(false);
}

void UICharacterGift::OnDisable() { Instance.Clear(*this); }

platform::Sequence UICharacterGift::Arrive() {
    SetActive(UIGiftBox, true);
    StartSequence(Actions::Move(UICar, glm::vec3(0.0f), kDriveSeconds));
    // The wait is 0.17 s against a drive of 0.2 s, so the squash begins about 0.03 s before the
    // vehicle stops.
    co_await platform::Wait(kBeforeSquash);
    // The vehicle squashes once as it stops.
    co_await Actions::ZoomTo(UICar, {0.9f, 1.0f, 0.0f}, kSquashSeconds);
    co_await Actions::ZoomTo(UICar, {1.0f, 1.0f, 0.0f}, kSquashSeconds);
}

void UICharacterGift::OpenGiftBox() {
    if (!isToClose) return;
    // Cleared before the sequence starts, so a second tap cannot start another opening.
    isToClose = false;
    StartSequence(Open());
}

// The waits add up to about 1.4 seconds: 0.2 for the nudge, 0.2 for the drive off and 1 for the
// opening.
platform::Sequence UICharacterGift::Open() {
    SetActive(UIBackButton, false);
    SetActive(UIUseCoinButton, false);
    // Done before the vehicle moves, so the box follows the page from here on and not its former
    // parent.
    LiftBoxOntoPage();
    co_await Actions::Move(UICar, kNudge, kDriveSeconds);
    // The vehicle drives off while the box settles in the middle, enlarged.
    StartSequence(Actions::Move(UIGiftBox, glm::vec3(0.0f), kDriveSeconds));
    // Started without waiting, with the same 0.2 s as the drive below, so box and vehicle finish
    // together.
    StartSequence(Actions::ZoomTo(UIGiftBoxHolder, {kHolderScale, kHolderScale, 0.0f}, kDriveSeconds));
    co_await Actions::Move(UICar, kGone, kDriveSeconds);
    if (UIGiftBoxAnimator)
        UIGiftBoxAnimator->SetTrigger(kOpenTrigger);
    else
        platform::Log::Line("UICharacterGift: the box has no opening animation");
    co_await platform::Wait(kOpeningSeconds);
    if (particle) particle->Play();
    // Hidden before Award, so the prize or the message does not share the page with the box.
    SetActive(UIGiftBox, false);
    Award();
    SetActive(UIBackButton, true);
    isToClose = true;
    isFinished = true;
}

void UICharacterGift::LiftBoxOntoPage() {
    platform::GameObject* box = UIGiftBox.Get();
    if (box == nullptr) return;
    auto* rect = box->GetComponent<platform::RectTransform>();
    if (rect == nullptr) {
        // Without a layout rectangle there are no anchors to reset, so the box is only given its
        // new parent.
        box->SetParent(&Object(), true);
        return;
    }
    // Must be read before the parent changes; afterwards the box's old place on screen is lost.
    const glm::vec2 before = rect->PivotOnScreen();
    box->SetParent(&Object(), false);
    // Its place on the page is the page's middle; the local position carries it from where it was.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    box->SetLocalPosition(glm::vec3(0.0f));
    // Measured with the box at local zero, so this is where the page's middle falls on screen.
    const glm::vec2 middle = rect->PivotOnScreen();
    glm::vec2 scale{1.0f};
    if (const auto* page = Object().GetComponent<platform::RectTransform>()) scale = page->ScreenScale();
    // From (300, 500) with the middle at (400, 300), the offset is (-100, 200); at scale 2 the
    // local position becomes (-50, -100). A zero scale gives 0 on that axis and avoids the
    // division.
    const glm::vec2 offset = before - middle;
    // Screen y runs down, layout y up.
    box->SetLocalPosition({scale.x != 0.0f ? offset.x / scale.x : 0.0f, scale.y != 0.0f ? -offset.y / scale.y : 0.0f,
                           0.0f});
}

// Ends in one of three ways: a copy of the item in the showcase, the item alone when there is no
// showcase, or a message when nothing was unlocked.
void UICharacterGift::Award() {
    PurchaseManager* catalogue = PurchaseManager::Instance.Get();
    platform::Ref<ItemInfo> item;
    if (catalogue != nullptr)
        item = catalogue->UnlockRandomCharacter(kItemFolder, "");
    else
        platform::Log::Line("UICharacterGift: there is no catalogue; the box holds nothing");
    if (item && UICharacterShowCase) {
        platform::GameObject* shown = GetEngine().GetScene().Instantiate(platform::TemplateRef{item->Object().Self()},
                                                                         UICharacterShowCase.Get());
        if (shown != nullptr) {
            shown->SetName(item->Id());
            // `info` refers to the copy on show, so that is what Back hands to Select.
            if (auto* awarded = shown->GetComponent<ItemInfo>()) info = awarded->Self<ItemInfo>();
        }
        SetActive(UICharacterShowCase, true);
        return;
    }
    if (item) {
        info = item;
        return;
    }
    if (message) {
        // Coins enough for the price rule out a lack of money, so an empty result is then taken to
        // mean that nothing is left to unlock.
        const bool everything = catalogue != nullptr && StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY) >=
                                                            PurchaseManager::ITEM_PRICE;
        message->text = everything ? "Every buddy and pointer is yours already!"
                                   : "The box needs " + std::to_string(PurchaseManager::ITEM_PRICE) + " coins to open.";
        message->Object().SetActive(true);
    }
}

void UICharacterGift::Back() {
    if (!isToClose) return;
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button, 0, 0, 1, 1);
    // Empty when the box gave nothing; the current selection is then left as it was.
    if (info) {
        if (PurchaseManager* catalogue = PurchaseManager::Instance.Get()) catalogue->Select(*info, true);
    }
    // Undoes the hiding done in OnEnable.
    ShowGems(true);
}

void UICharacterGift::Fields(platform::FieldList<UICharacterGift>& f) {
    f.Add("UIBackButton", &UICharacterGift::UIBackButton)
        .Add("UIUseCoinButton", &UICharacterGift::UIUseCoinButton)
        .Add("UICharacterShowCase", &UICharacterGift::UICharacterShowCase)
        .Add("UICharacterMeshParent", &UICharacterGift::UICharacterMeshParent)
        .Add("UICar", &UICharacterGift::UICar)
        .Add("UIGiftBox", &UICharacterGift::UIGiftBox)
        .Add("UIGiftBoxHolder", &UICharacterGift::UIGiftBoxHolder)
        .Add("UIGiftBoxAnimator", &UICharacterGift::UIGiftBoxAnimator)
        .Add("particle", &UICharacterGift::particle)
        .Add("message", &UICharacterGift::message)
        .Add("isToClose", &UICharacterGift::isToClose)
        .Add("isFinished", &UICharacterGift::isFinished);
    f.Message("OpenGiftBox", &UICharacterGift::OpenGiftBox);
    f.Message("Back", &UICharacterGift::Back);
    // The page manager may hide the page at once.
    f.Message<UIPage::Callback>(UIPage::kDisablingMessage, &UIPage::FinishAtOnce);
}

}  // namespace game
