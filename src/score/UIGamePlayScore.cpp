/*
 * Writes the score and best score to one text each on the registered gameplay page, through static
 * calls that need no page pointer from the caller.
 */
#include "score/UIGamePlayScore.h"

#include <string>

#include "platform/data/FieldList.h"
#include "score/ScoreText.h"

namespace game {

void UIGamePlayScore::OnCreate() { Instance.Register(*this); }

platform::Text* UIGamePlayScore::UpdateCurrentScore(double score) {
    UIGamePlayScore* page = Instance.Get();
    // Folds a missing page and an unset text into one null, so a single check guards the write.
    platform::Text* text = page != nullptr ? page->currentScoreText.Get() : nullptr;
    if (text != nullptr) text->text = ScoreText(score);
    return text;
}

platform::Text* UIGamePlayScore::UpdateBestScore(int score) {
    UIGamePlayScore* page = Instance.Get();
    platform::Text* text = page != nullptr ? page->bestScoreText.Get() : nullptr;
    // Just the digits, without the "BEST " prefix used on the game-over page.
    if (text != nullptr) text->text = std::to_string(score);
    return text;
}

void UIGamePlayScore::Fields(platform::FieldList<UIGamePlayScore>& f) {
    f.Add("currentScoreText", &UIGamePlayScore::currentScoreText)
        .Add("bestScoreText", &UIGamePlayScore::bestScoreText);
}

}  // namespace game
