/*
 * Runs a level whose frame 1 has two accepted answers. Check1 stores the answer's picture in
 * chosen_ and sets matched1, which Check2 needs before it judges frame 2. The wife's answer also
 * sets legal, and that blocks the win in Check2.
 */
#include "levels/LevelView2.h"

#include "board/FrameView3Character.h"
#include "platform/log/Log.h"

namespace game {

void LevelView2::Check1() {
    FrameView3Character* view = StoryFrame(1);
    if (view == nullptr) return;
    if (!Filled(*view, Frame1Rule())) {
        HideIndicator(*view);
        return;
    }
    if (Holds(*view, StoryRule::Pair(kHusband, kGirlfriend))) {
        view->ShowTopImage(true);
        platform::Log::Line("with gf");
        matched1 = true;
        // Must be set before Change1() is called, because Change1 passes chosen_ on at that
        // moment.
        chosen_ = with_girlfriend;
        StartSequence(Change1());
        Play(Cue::matchedRight);
    } else if (Holds(*view, StoryRule::Pair(kHusband, kWife))) {
        view->ShowTopImage(false);
        platform::Log::Line("with wife");
        matched1 = true;
        chosen_ = with_wife;
        StartSequence(Change1());
        // Nothing here sets it back: swapping in the girlfriend later still matches frame 1, but
        // frame 2 can no longer win.
        legal = true;
        Play(Cue::matchedWrong);
    } else {
        platform::Log::Line("here");
        view->ShowTopImage(false);
        Play(Cue::matchedWrong);
    }
}

void LevelView2::Check2() {
    FrameView3Character* view = StoryFrame(2);
    if (view == nullptr) return;
    // A piece placed here before frame 1 is matched gets no verdict yet.
    if (!Occupied(*view, 1) || !matched1) {
        HideIndicator(*view);
        return;
    }
    if (const int layer = LayerAt(*view, 1); layer != kWife) {
        if (layer == kGirlfriend) platform::Log::Line("story not matched");
        view->ShowTopImage(false);
        Play(Cue::matchedWrong);
        return;
    }
    // The right piece, but after the dinner with the wife: a cross without a sound.
    if (legal) {
        view->ShowTopImage(false);
        return;
    }
    if (FrameView3Character* first = StoryFrame(1)) first->ShowTopImage(true);
    platform::Log::Line("story matched");
    StartSequence(Change2());
    DoGameOver();
    view->ShowTopImage(true);
    Play(Cue::matchedRight);
    matched2 = true;
}

void LevelView2::Fields(platform::FieldList<LevelView2>& f) {
    HeadFields(f);
    f.Add("with_wife", &LevelView2::with_wife)
        .Add("with_girlfriend", &LevelView2::with_girlfriend)
        .Add("finish_wife", &LevelView2::finish_wife)
        .Add("finish_gf", &LevelView2::finish_gf)
        .Add("finish512", &LevelView2::finish512)
        .Add("legal", &LevelView2::legal);
    MatchFields(f);
}

}  // namespace game
