/*
 * Fills the score texts of the registered game-over page, writing each number to a pair of texts.
 * The static updaters find the page through Instance, so they have no effect until a page's
 * OnCreate has registered it.
 */
#include "score/UIGameOverScore.h"

#include <string>

#include "platform/data/FieldList.h"
#include "score/ScoreText.h"

namespace game {

namespace {
// Skips a reference that resolves to null, so one unset text of a pair does not keep the other
// from being written.
void Write(const platform::Ref<platform::Text>& target, const std::string& value) {
    if (platform::Text* text = target.Get()) text->text = value;
}
}  // namespace

void UIGameOverScore::OnCreate() { Instance.Register(*this); }

platform::Text* UIGameOverScore::UpdateCurrentScore(double score) {
    UIGameOverScore* page = Instance.Get();
    if (page == nullptr) return nullptr;
    const std::string value = ScoreText(score);
    Write(page->currentScoreText, value);
    Write(page->currentScoreText2, value);
    // Null here can also mean that only the first text is unset; the second may still have been
    // updated.
    return page->currentScoreText.Get();
}

platform::Text* UIGameOverScore::UpdateBestScore(int score) {
    UIGameOverScore* page = Instance.Get();
    if (page == nullptr) return nullptr;
    const std::string value = "BEST " + std::to_string(score);
    Write(page->bestScoreText, value);
    Write(page->bestScoreText2, value);
    return page->bestScoreText.Get();
}

void UIGameOverScore::Fields(platform::FieldList<UIGameOverScore>& f) {
    f.Add("currentScoreText", &UIGameOverScore::currentScoreText)
        .Add("currentScoreText2", &UIGameOverScore::currentScoreText2)
        .Add("bestScoreText", &UIGameOverScore::bestScoreText)
        .Add("bestScoreText2", &UIGameOverScore::bestScoreText2);
}

}  // namespace game
