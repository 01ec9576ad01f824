/*
 * Switches the card's canvas object on and off, and takes that object's active flag as the only
 * record of whether the card is up, so IsShowing also follows a change made elsewhere.
 */
#include "services/HouseInterstitial.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/log/Log.h"

namespace game {

void HouseInterstitial::OnCreate() {
    Instance.Register(*this);
    // Hides the card even if the scene was saved with it on.
    if (card) card->SetActive(false);
}

void HouseInterstitial::OnDestroy() { Instance.Clear(*this); }

void HouseInterstitial::Show() {
    if (!card) {
        platform::Log::Line("HouseInterstitial on \"" + Object().Name() + "\" has no card to show");
        return;
    }
    GetEngine().GetPointer().Cancel();
    card->SetActive(true);
}

void HouseInterstitial::Close() {
    if (card) card->SetActive(false);
}

// An unset card counts as not showing.
bool HouseInterstitial::IsShowing() const { return card && card->ActiveSelf(); }

double HouseInterstitial::Now() const { return GetEngine().GetTime().TimeSinceStart(); }

void HouseInterstitial::Fields(platform::FieldList<HouseInterstitial>& f) {
    f.Add("card", &HouseInterstitial::card);
    f.Message("Close", &HouseInterstitial::Close);
}

}  // namespace game
