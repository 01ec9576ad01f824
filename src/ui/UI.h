#pragma once

#include <functional>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace game {

// The scene-wide page manager: replaces the current page with a new one made from a page
// template, optionally behind a loading overlay, after asking the outgoing page to finish.
class UI final : public platform::Component {
public:
    static platform::InstanceSlot<UI> Instance;

    platform::Ref<platform::Canvas> UICanvas;       // parent of every page instance
    platform::Ref<platform::Image> iLoadingPanel;   // full-screen overlay, inactive when idle
    platform::TemplateRef menuPrefab;
    platform::TemplateRef gamePlayPrefab;
    platform::TemplateRef gameOverPrefab;
    platform::TemplateRef purchasePrefab;
    // Switched on in place by the level-selection button; never instantiated here.
    platform::Ref<platform::GameObject> levelSelectionPrefab;
    // The templates known by name, for remembering which page was hidden last.
    std::vector<platform::TemplateRef> pages;
    platform::TemplateRef previousActivePage;       // always a template, never a live page
    platform::Ref<platform::GameObject> currentActivePage;
    bool isLoading = false;

    // Starts a page change; dropped while another change is under way.
    void Show(const platform::TemplateRef& UIPagePrefab, bool isToDestroy, bool isToShowLoadingPanel);
    // For buttons bound in the scene.
    void GoActive(const platform::Ref<platform::GameObject>& g);
    void GoDeactive(const platform::Ref<platform::GameObject>& g);

    void OnCreate() override;
    void OnStart() override;

    static void Fields(platform::FieldList<UI>& f);

private:
    platform::Sequence ChangePage(platform::TemplateRef templ, bool isToDestroy, bool isToShowLoadingPanel);
    void HideCurrentPage(bool isToDestroy, std::function<void(bool)> isHidden);
    void MakePage(const platform::TemplateRef& templ);
    platform::Sequence HideLoadingPanel();

    platform::SequenceHandle loadingPanelHide_;
};

}  // namespace game
