/*
 * Counts a value down from 1 in frame time, mirrors it in the fill image and ends the run by
 * raising onClosed. An empty bar and a call to Close both lead to Finish, and isRunning keeps one
 * run from ending twice.
 */
#include "incentives/UIVideoOffer.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"

namespace game {

void UIVideoOffer::OnEnable() {
    deltaTime = 1.0f;
    isRunning = true;
    if (skipButton) skipButton->SetActive(false);
    if (fillImage) fillImage->fillAmount = deltaTime;
}

void UIVideoOffer::OnUpdate() {
    if (!isRunning) return;
    if (deltaTime > 0.0f) {
        deltaTime -= GetEngine().GetTime().DeltaTime() * kDrainPerSecond;
        if (deltaTime < kSkipBelow && skipButton && !skipButton->ActiveSelf()) skipButton->SetActive(true);
        if (fillImage) fillImage->fillAmount = deltaTime;
        // The frame that empties the bar still draws it; Finish follows on the next update.
        return;
    }
    Finish();
}

void UIVideoOffer::Close() {
    // Both ways out stop the run first, so the reward comes once a run.
    if (!isRunning) return;
    Finish();
}

void UIVideoOffer::Finish() {
    // Cleared before the event, so a listener that calls Close from onClosed stops at its guard.
    isRunning = false;
    onClosed.Invoke("UIVideoOffer");
}

void UIVideoOffer::Fields(platform::FieldList<UIVideoOffer>& f) {
    f.Add("deltaTime", &UIVideoOffer::deltaTime)
        .Add("fillImage", &UIVideoOffer::fillImage)
        .Add("skipButton", &UIVideoOffer::skipButton)
        .Add("isRunning", &UIVideoOffer::isRunning);
    f.Event("onVideoStarted", &UIVideoOffer::onVideoStarted)
        .Event("onVideoFinished", &UIVideoOffer::onVideoFinished)
        .Event("onVideoNotFinished", &UIVideoOffer::onVideoNotFinished)
        .Event("onClosed", &UIVideoOffer::onClosed);
    f.Message("Close", &UIVideoOffer::Close);
}

}  // namespace game
