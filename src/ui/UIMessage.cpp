/*
 * Shows a scene object for a fixed time and then hides it. Tell leads to ShowText, and that to
 * Show, which starts the countdown OnUpdate runs down; calling Show again starts it over.
 */
#include "ui/UIMessage.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr float kShowSeconds = 3.0f;

}  // namespace

void UIMessage::OnCreate() {
    // The first component created keeps the slot while it lives, so Tell goes on using that one's
    // toast.
    if (Instance.Get() == nullptr) Instance.Register(*this);
}

void UIMessage::Show(platform::GameObject& g) {
    currentMessageOb_ = g.Self();
    g.SetActive(true);
    dt_ = 0.0f;
    isShowing_ = true;
}

bool UIMessage::ShowText(const std::string& text) {
    platform::Text* label = toast ? toast->GetComponentInChildren<platform::Text>() : nullptr;
    if (label == nullptr) return false;
    label->text = text;
    Show(*toast);
    return true;
}

void UIMessage::Tell(const std::string& text) {
    if (UIMessage* message = Instance.Get(); message == nullptr || !message->ShowText(text))
        platform::Log::Line("No message panel to show: " + text);
}

void UIMessage::OnUpdate() {
    if (!isShowing_) return;
    if (dt_ < 1.0f) {
        // dt_ is the share of the time that has passed, not seconds: a frame of 0.3 seconds adds
        // 0.1.
        dt_ += GetEngine().GetTime().DeltaTime() / kShowSeconds;
        return;
    }
    isShowing_ = false;
    if (currentMessageOb_) currentMessageOb_->SetActive(false);
}

void UIMessage::Fields(platform::FieldList<UIMessage>& f) {
    f.Add("emptyCartWarning", &UIMessage::emptyCartWarning);
    f.Add("toast", &UIMessage::toast);
}

}  // namespace game
