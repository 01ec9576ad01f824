#include "ui/Navigation.h"

#include <algorithm>

#include "core/Controller.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "incentives/IncentivePopUp.h"
#include "incentives/UICharacterGift.h"
#include "services/GamesServiceView.h"
#include "incentives/UIVideoOffer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/services/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "toolkit/Actions.h"
#include "ui/PopUp.h"
#include "ui/UI.h"
#include "ui/UIMenu.h"
#include "ui/UIStoriesFinished.h"
#include "services/HouseInterstitial.h"

namespace game {

void Navigation::OnCreate() { Instance.Register(*this); }

void Navigation::OnUpdate() {
    // The copy a reload makes of a kept navigation object lives until the end of its first frame;
    // only the registered one answers the key.
    if (Instance.Get() != this) return;
    if (GetEngine().GetInput().KeyDown("Escape")) Back();
}

void Navigation::Back() {
    // A house advertisement covers everything: the key closes it, as a phone's back key does.
    if (HouseInterstitial* ad = HouseInterstitial::Instance.Get(); ad != nullptr && ad->IsShowing()) {
        ad->Close();
        return;
    }
    if (PopUp* popup = PopUp::Instance.Get(); popup != nullptr && popup->IsOpen()) {
        popup->Close(nullptr);
        return;
    }
    if (IncentivePopUp* incentive = IncentivePopUp::Instance.Get(); incentive != nullptr && incentive->IsOpen()) {
        incentive->Close([](bool) {});
        return;
    }
    if (BackOnIncentivePanel()) return;
    if (BackOnOpenPanel()) return;
    const UI* ui = UI::Instance.Get();
    if (ui != nullptr && ui->currentActivePage && ui->purchasePrefab &&
        ui->currentActivePage->Name() == ui->purchasePrefab.Name()) {
        LoadScene(0, true);
        return;
    }
    if (GlobalData::isInGamePlay) {
        if (Controller* controller = Controller::self.Get(); controller != nullptr && controller->gameController)
            controller->gameController->DoPause();
        return;
    }
    PopUp* popup = PopUp::Instance.Get();
    if (popup == nullptr) {
        platform::Log::Line("Navigation: there is no popup to ask before quitting; the back key does nothing");
        return;
    }
    platform::Application& application = GetEngine().GetApplication();
    popup->Open("", "ARE YOU SURE YOU WANT TO EXIT??", "YES", "NO", false,
                [&application](bool) { application.Quit(); }, [](bool) {});
}

bool Navigation::BackOnIncentivePanel() {
    // The video offer: the back key skips it once skipping is offered, and is ignored before.
    for (const platform::Ref<platform::GameObject>& object : GetEngine().GetScene().AllObjects()) {
        UIVideoOffer* offer = object ? object->GetComponent<UIVideoOffer>() : nullptr;
        if (offer == nullptr || !offer->IsActiveAndEnabled() || !offer->isRunning) continue;
        if (offer->skipButton && offer->skipButton->ActiveInHierarchy()) offer->Close();
        return true;
    }
    // The games service's leaderboard or achievements view: the back key is its X.
    if (GamesServiceView* view = GamesServiceView::Instance.Get(); view != nullptr && view->Showing() != GamesServiceView::View::None) {
        view->Close();
        return true;
    }
    // The gift box page: the back key is its back button, ignored while the box opens.
    if (UICharacterGift* gift = UICharacterGift::Instance.Get()) {
        if (gift->IsOpening() || !gift->UIBackButton) return true;
        if (auto* button = gift->UIBackButton->GetComponent<platform::Button>())
            button->Click();
        else
            gift->Back();
        return true;
    }
    return false;
}

bool Navigation::BackOnOpenPanel() {
    // Panels over a page close before the page's own rule (the exit question on the menu).
    if (UIStoriesFinished* finished = UIStoriesFinished::Instance.Get(); finished != nullptr && finished->IsShowing()) {
        finished->Close();
        return true;
    }
    if (const UI* ui = UI::Instance.Get(); ui != nullptr && ui->levelSelectionPrefab &&
                                           ui->levelSelectionPrefab->ActiveInHierarchy()) {
        ui->levelSelectionPrefab->SetActive(false);
        return true;
    }
    if (UIMenu* menu = UIMenu::Instance.Get(); menu != nullptr && menu->IsSettingsOpen()) {
        menu->CloseSettingsButton();
        return true;
    }
    return false;
}

void Navigation::LoadScene(int level, bool isToAnimate) {
    if (isLoading) return;
    if (isToAnimate) {
        StartSequence(FadeIn(level));
        return;
    }
    isLoading = true;
    GetEngine().LoadScene(level);
}

void Navigation::EndLoad() { StartFadeOut(); }

void Navigation::OnSceneLoaded() {
    if (autoHideLoadingPanel) StartFadeOut();
}

void Navigation::StartFadeOut() { fadeOut_ = StartSequence(FadeOut()); }

platform::Sequence Navigation::FadeIn(int level) {
    // A scene's own fade-out may still be running (a reload asked for in its first 0.6 s); left
    // alone it would switch the overlay off and clear isLoading halfway through this change.
    fadeOut_.Stop();
    isLoading = true;
    if (platform::Image* image = panel.Get()) {
        platform::Color c = image->GetColor();
        c.a = 0.0f;
        image->SetColor(c);
    } else {
        platform::Log::Line("Navigation: no overlay panel is set; the scene loads without the fade");
    }
    if (canvas) canvas->Object().SetActive(true);
    co_await Actions::FadeTo(panel, 1.0f, loadingTime);
    GetEngine().LoadScene(level);
}

platform::Sequence Navigation::FadeOut() {
    co_await Actions::FadeTo(panel, 0.0f, loadingTime);
    if (canvas) canvas->Object().SetActive(false);
    isLoading = false;
}

void Navigation::Fields(platform::FieldList<Navigation>& f) {
    f.Add("canvas", &Navigation::canvas)
        .Add("panel", &Navigation::panel)
        .Add("loadingTime", &Navigation::loadingTime)
        .Add("isLoading", &Navigation::isLoading)
        .Add("autoHideLoadingPanel", &Navigation::autoHideLoadingPanel);
}

}  // namespace game
