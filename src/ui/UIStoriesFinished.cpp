/*
 * Watches for the stored progress to run past the last level while the game-over page is up, then
 * opens its own page over it. OnUpdate polls for this and leaves the decision to LevelProgress;
 * Show activates the page and stores the mark, and Close only hides it.
 */
#include "ui/UIStoriesFinished.h"

#include "core/Controller.h"
#include "core/LevelController.h"
#include "core/LevelProgress.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "ui/UI.h"

namespace game {

void UIStoriesFinished::OnCreate() { Instance.Register(*this); }

void UIStoriesFinished::OnUpdate() {
    // Only the registered instance acts, so a second copy cannot open a page of its own.
    if (Instance.Get() != this || IsShowing() || !OnGameOverPage()) return;
    if (LevelProgress::IsStoriesFinishedDue(GetEngine().GetSettings(), LevelCount())) Show();
}

bool UIStoriesFinished::IsShowing() const {
    const platform::GameObject* shown = page.Get();
    return shown != nullptr && shown->ActiveInHierarchy();
}

void UIStoriesFinished::Show() {
    platform::GameObject* shown = page.Get();
    if (shown == nullptr) {
        platform::Log::Line("UIStoriesFinished: no page is set; nothing shows");
        return;
    }
    shown->SetActive(true);
    // Stored only once the page has been activated; with no page set, the return above leaves the
    // mark unset.
    LevelProgress::MarkStoriesFinishedShown(GetEngine().GetSettings());
}

void UIStoriesFinished::Close() {
    if (platform::GameObject* shown = page.Get()) shown->SetActive(false);
}

bool UIStoriesFinished::OnGameOverPage() const {
    const UI* ui = UI::Instance.Get();
    // The live page is matched to its prefab by name, so this holds only while the instance keeps
    // the prefab's name.
    return ui != nullptr && !ui->isLoading && ui->currentActivePage && ui->gameOverPrefab &&
           ui->currentActivePage->Name() == ui->gameOverPrefab.Name();
}

int UIStoriesFinished::LevelCount() const {
    const Controller* registry = Controller::self.Get();
    const LevelController* levels = registry != nullptr ? registry->levelController.Get() : nullptr;
    return levels != nullptr ? static_cast<int>(levels->levels.size()) : 0;
}

void UIStoriesFinished::Fields(platform::FieldList<UIStoriesFinished>& f) {
    f.Add("page", &UIStoriesFinished::page);
    f.Message("Close", &UIStoriesFinished::Close);
}

}  // namespace game
