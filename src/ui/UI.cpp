#include "ui/UI.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPage.h"
#include "toolkit/Actions.h"

namespace game {

namespace {
constexpr float kLoadingFadeSeconds = 0.2f;
}  // namespace

platform::InstanceSlot<UI> UI::Instance;

void UI::OnCreate() { Instance.Register(*this); }

// The page the scene opens with gets its marker here, so the first change can hide it.
void UI::OnStart() {
    if (platform::GameObject* page = currentActivePage.Get(); page != nullptr && page->GetComponent<UIPage>() == nullptr)
        page->AddComponent<UIPage>();
}

void UI::Show(const platform::TemplateRef& UIPagePrefab, bool isToDestroy, bool isToShowLoadingPanel) {
    if (isLoading) return;
    if (!UIPagePrefab) {
        // Going on would hide the current page and leave nothing in its place.
        platform::Log::Line("UI: Show was given no page template; the current page stays");
        return;
    }
    StartSequence(ChangePage(UIPagePrefab, isToDestroy, isToShowLoadingPanel));
}

void UI::GoActive(const platform::Ref<platform::GameObject>& g) {
    if (g) g->SetActive(true);
}

void UI::GoDeactive(const platform::Ref<platform::GameObject>& g) {
    if (g) g->SetActive(false);
}

platform::Sequence UI::ChangePage(platform::TemplateRef templ, bool isToDestroy, bool isToShowLoadingPanel) {
    isLoading = true;
    if (isToShowLoadingPanel) {
        if (iLoadingPanel) {
            // A fade-out left over from the previous change would switch the overlay off while
            // this change is still behind it.
            loadingPanelHide_.Stop();
            iLoadingPanel->Object().SetActive(true);
        } else {
            platform::Log::Line("UI: no loading panel is set; the page changes without it");
        }
        co_await Actions::FadeTo(iLoadingPanel, 1.0f, kLoadingFadeSeconds);
    }
    if (!currentActivePage) {
        // Nothing to hide: waiting for an answer that cannot come would lock every later change.
        platform::Log::Line("UI: there is no current page to hide; the new page \"" + templ.Name() + "\" is shown at once");
        MakePage(templ);
    } else {
        HideCurrentPage(isToDestroy, [self = Self<UI>(), templ](bool) {
            if (UI* ui = self.Get()) ui->MakePage(templ);
        });
    }
    co_await platform::NextFrame();
}

void UI::HideCurrentPage(bool isToDestroy, std::function<void(bool)> isHidden) {
    platform::GameObject* current = currentActivePage.Get();
    if (current == nullptr) return;
    for (const platform::TemplateRef& page : pages) {
        if (page && page.Name() == current->Name()) {
            previousActivePage = page;
            break;
        }
    }
    UIPage* marker = current->GetComponent<UIPage>();
    if (marker == nullptr) marker = &current->AddComponent<UIPage>();
    // Only the first answer counts: a page answering twice must not make two new pages.
    auto answered = std::make_shared<bool>(false);
    marker->Hide([answered, page = current->Self(), isToDestroy, isHidden = std::move(isHidden)](bool) {
        if (*answered) return;
        *answered = true;
        if (isToDestroy && page) page->GetEngine().GetScene().Destroy(*page);
        if (isHidden) isHidden(true);
    });
}

void UI::MakePage(const platform::TemplateRef& templ) {
    platform::GameObject* page = templ ? GetEngine().GetScene().Instantiate(templ) : nullptr;
    if (page == nullptr) {
        platform::Log::Line("UI: the page template is no longer there; no new page is made");
        isLoading = false;
        loadingPanelHide_ = StartSequence(HideLoadingPanel());
        return;
    }
    if (UICanvas)
        page->SetParent(&UICanvas->Object(), false);
    else
        platform::Log::Line("UI: no canvas is set; the page \"" + templ.Name() + "\" stays at the top of the scene");
    page->SetLocalScale(templ.root->LocalScale());
    // Zero offsets from both anchor corners: the page fills the area its anchors span.
    if (auto* rect = page->GetComponent<platform::RectTransform>()) {
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    page->SetLocalRotation(templ.root->LocalRotation());
    page->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (page->GetComponent<UIPage>() == nullptr) page->AddComponent<UIPage>();
    // Whether a page is showing is a comparison of names, so no copy suffix.
    page->SetName(templ.Name());
    currentActivePage = page->Self();
    isLoading = false;
    loadingPanelHide_ = StartSequence(HideLoadingPanel());
}

platform::Sequence UI::HideLoadingPanel() {
    co_await Actions::FadeTo(iLoadingPanel, 0.0f, kLoadingFadeSeconds);
    if (iLoadingPanel) iLoadingPanel->Object().SetActive(false);
}

void UI::Fields(platform::FieldList<UI>& f) {
    f.Add("UICanvas", &UI::UICanvas)
        .Add("iLoadingPanel", &UI::iLoadingPanel)
        .Add("menuPrefab", &UI::menuPrefab)
        .Add("gamePlayPrefab", &UI::gamePlayPrefab)
        .Add("gameOverPrefab", &UI::gameOverPrefab)
        .Add("purchasePrefab", &UI::purchasePrefab)
        .Add("levelSelectionPrefab", &UI::levelSelectionPrefab)
        .Add("pages", &UI::pages)
        .Add("previousActivePage", &UI::previousActivePage)
        .Add("currentActivePage", &UI::currentActivePage)
        .Add("isLoading", &UI::isLoading);
}

}  // namespace game
