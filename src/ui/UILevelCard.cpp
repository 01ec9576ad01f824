/*
 * Reads the stored progress of one level and dresses its card to match. OnEnable calls Refresh,
 * which sets solved_ and current_ before it touches the widgets, because the picture, the tint,
 * the tick and the badge all follow from those two. A widget that is not set is skipped.
 */
#include "ui/UILevelCard.h"

#include "core/LevelProgress.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/storage/Settings.h"

namespace game {

namespace {
// Greyed and a little see-through: still clearly a level to tap, just not the one to play next.
constexpr platform::Color kDimmed{0.55f, 0.55f, 0.55f, 0.75f};
constexpr platform::Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void UILevelCard::OnEnable() { Refresh(); }

void UILevelCard::Refresh() {
    const platform::Settings& settings = GetEngine().GetSettings();
    solved_ = LevelProgress::IsSolved(settings, level);
    current_ = level == LevelProgress::CurrentLevel(settings);
    if (platform::Image* picture = thumbnail.Get()) {
        // Solved and current are independent: a level that is both shows its finish picture
        // undimmed, with tick and badge together.
        picture->sprite = solved_ ? finishPicture : openingPicture;
        picture->SetColor(IsDimmed() ? kDimmed : kPlain);
    }
    if (platform::GameObject* mark = tick.Get()) mark->SetActive(solved_);
    if (platform::GameObject* play = badge.Get()) play->SetActive(current_);
}

void UILevelCard::Fields(platform::FieldList<UILevelCard>& f) {
    f.Add("level", &UILevelCard::level)
        .Add("thumbnail", &UILevelCard::thumbnail)
        .Add("tick", &UILevelCard::tick)
        .Add("badge", &UILevelCard::badge)
        .Add("openingPicture", &UILevelCard::openingPicture)
        .Add("finishPicture", &UILevelCard::finishPicture);
}

}  // namespace game
