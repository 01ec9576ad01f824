/*
 * Fills three entries of a JSON dump from the live UI singletons without changing them. Each entry
 * is written even when its object does not exist, with its flags false, so a script can read the
 * same top-level keys at any moment.
 */
#include "automation/LevelsAutomation.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/UI.h"
#include "ui/UILevelCard.h"
#include "ui/UIMenu.h"
#include "ui/UIStoriesFinished.h"

namespace game {

void DumpLevelSelection(platform::Engine&, nlohmann::json& dump) {
    nlohmann::json selection = {{"shown", false}, {"cards", nlohmann::json::object()}};
    if (const UI* ui = UI::Instance.Get(); ui != nullptr && ui->levelSelectionPrefab) {
        const platform::GameObject& screen = *ui->levelSelectionPrefab;
        selection["shown"] = screen.ActiveInHierarchy();
        for (size_t i = 0; i < screen.ChildCount(); ++i) {
            const UILevelCard* card = screen.Child(i).GetComponent<UILevelCard>();
            if (card == nullptr) continue;
            // Keyed by the level number as text, so level 3 is found under "3"; if two cards
            // carried the same level, the later child would replace the earlier.
            selection["cards"][std::to_string(card->level)] = {
                {"solved", card->IsSolved()}, {"current", card->IsCurrent()}, {"dimmed", card->IsDimmed()},
                {"picture", card->ShowsFinish() ? "finish" : "opening"}};
        }
    }
    dump["levelSelection"] = selection;

    const UIStoriesFinished* finished = UIStoriesFinished::Instance.Get();
    dump["storiesFinished"] = {{"shown", finished != nullptr && finished->IsShowing()}};

    const UIMenu* menu = UIMenu::Instance.Get();
    dump["settingsPanel"] = {{"open", menu != nullptr && menu->IsSettingsOpen()},
                             {"backdrop", menu != nullptr && menu->settingsBackdrop &&
                                              menu->settingsBackdrop->ActiveInHierarchy()}};
}

}  // namespace game
