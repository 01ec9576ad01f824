/*
 * Fills the text and icon slots laid out in the scene with the rows or badges it is given, then
 * switches on the matching panel. The scene fixes the number of slots, so the data is fitted to
 * them: surplus entries are left out with a log line, and surplus slots are blanked. Both Show
 * methods and Close end in Open, which turns on at most one panel and records which.
 */
#include "services/GamesServiceView.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"

namespace game {

namespace {
const platform::Color kUnlockedTint{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kLockedTint{0.35f, 0.35f, 0.35f, 0.45f};

// A slot that is unset in the scene is skipped without a word.
void Say(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.Get()) t->text = value;
}
}  // namespace

void GamesServiceView::OnCreate() { Instance.Register(*this); }

void GamesServiceView::OnDestroy() { Instance.Clear(*this); }

void GamesServiceView::ShowLeaderboard(const std::string& playerName, const std::vector<Row>& scores) {
    Say(player, playerName);
    if (scores.size() > rows.size())
        platform::Log::Line("GamesServiceView: the leaderboard shows the best " + std::to_string(rows.size()) + " of " +
                            std::to_string(scores.size()) + " scores");
    // Runs over the slots, not the scores, so text from an earlier opening is cleared. With 3
    // scores and 10 slots, indexes 0 to 2 are numbered 1 to 3 and the other 7 become empty.
    for (std::size_t i = 0; i < rows.size(); ++i)
        Say(rows[i], i < scores.size() ? std::to_string(i + 1) + ".   " + std::to_string(scores[i].score) + "   " + scores[i].date : "");
    if (empty) empty->Object().SetActive(scores.empty());
    Open(View::Leaderboard);
}

void GamesServiceView::ShowAchievements(const std::vector<Badge>& badges) {
    if (badges.size() != badgeTexts.size())
        platform::Log::Line("GamesServiceView: " + std::to_string(badges.size()) + " achievements for " +
                            std::to_string(badgeTexts.size()) + " badges");
    for (std::size_t i = 0; i < badgeTexts.size(); ++i) {
        // A slot past the end of the data has no badge: its title and date go blank and its icon
        // takes the locked tint.
        const Badge* badge = i < badges.size() ? &badges[i] : nullptr;
        const bool unlocked = badge != nullptr && badge->unlockedOn.has_value();
        Say(badgeTexts[i], badge == nullptr ? "" : badge->title);
        // Dates and icons are lists of their own and may be shorter than the titles, so the index
        // is checked against each.
        if (i < badgeDates.size()) Say(badgeDates[i], badge == nullptr ? "" : unlocked ? *badge->unlockedOn : "LOCKED");
        if (i < badgeIcons.size() && badgeIcons[i]) badgeIcons[i]->SetColor(unlocked ? kUnlockedTint : kLockedTint);
    }
    Open(View::Achievements);
}

void GamesServiceView::Open(View view) {
    showing_ = view;
    if (leaderboard) leaderboard->SetActive(view == View::Leaderboard);
    if (achievements) achievements->SetActive(view == View::Achievements);
    if (canvas)
        canvas->SetActive(view != View::None);
    else
        platform::Log::Line("GamesServiceView: no canvas is set; the view cannot show");
}

// None matches neither panel, so Open turns off both of them and the canvas.
void GamesServiceView::Close() { Open(View::None); }

void GamesServiceView::Fields(platform::FieldList<GamesServiceView>& f) {
    f.Add("canvas", &GamesServiceView::canvas)
        .Add("leaderboard", &GamesServiceView::leaderboard)
        .Add("achievements", &GamesServiceView::achievements)
        .Add("player", &GamesServiceView::player)
        .Add("rows", &GamesServiceView::rows)
        .Add("empty", &GamesServiceView::empty)
        .Add("badgeIcons", &GamesServiceView::badgeIcons)
        .Add("badgeTexts", &GamesServiceView::badgeTexts)
        .Add("badgeDates", &GamesServiceView::badgeDates);
    f.Message("Close", &GamesServiceView::Close);
}

}  // namespace game
