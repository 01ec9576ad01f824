/*
 * Judges two story frames against the level's rules and holds the sequences a level can use for
 * its outcomes. Each check stops early, hiding the indicator, while the frame is not filled;
 * otherwise it shows a match or a mismatch, and a match starts the level's own change sequence.
 * Frame 2 is judged only once frame 1 has set matched1.
 */
#include "levels/LevelScript.h"

#include "board/FrameView3Character.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

constexpr float kEndingDelaySeconds = 0.5f;

void LogStory(bool matched) { platform::Log::Line(matched ? "story matched" : "story not matched"); }

}  // namespace

void LevelScript::Check1() {
    const LogLines logs = Logs();
    if (logs.checking) platform::Log::Line("checking ....");
    FrameView3Character* view = StoryFrame(1);
    if (view == nullptr) return;
    const StoryRule rule = Frame1Rule();
    if (!Filled(*view, rule)) {
        HideIndicator(*view);
        return;
    }
    if (Holds(*view, rule)) {
        // The mismatch branch does not clear this, so frame 2 stays open to judging after one
        // match on frame 1.
        matched1 = true;
        view->ShowTopImage(true);
        StartSequence(Change1());
        Play(Cue::matchedRight);
        if (logs.frame1Matched) LogStory(true);
    } else {
        view->ShowTopImage(false);
        Play(Cue::matchedWrong);
        if (logs.frame1Wrong) LogStory(false);
    }
}

void LevelScript::Check2() {
    FrameView3Character* view = StoryFrame(2);
    if (view == nullptr) return;
    const StoryRule rule = Frame2Rule();
    if (!matched1 || !Filled(*view, rule)) {
        HideIndicator(*view);
        return;
    }
    const bool logs = Logs().frame2;
    if (Holds(*view, rule)) {
        StartSequence(Change2());
        // For levels whose Change2 does not end the game itself, as with ShowEnding;
        // StandardChange2 already calls DoGameOver after its waits.
        if (EndsOnMatch()) DoGameOver();
        view->ShowTopImage(true);
        Play(Cue::matchedRight);
        matched2 = true;
        if (logs) LogStory(true);
    } else {
        view->ShowTopImage(false);
        Play(Cue::matchedWrong);
        if (logs) LogStory(false);
    }
}

FrameView3Character* LevelScript::StoryFrame(int which) const {
    platform::SpriteRenderer* renderer = FramePicture(which);
    // The view is looked up on the renderer's own object, so a frame without either one gives null
    // and its check does nothing.
    return renderer != nullptr ? renderer->Object().GetComponent<FrameView3Character>() : nullptr;
}

platform::SpriteRenderer* LevelScript::FramePicture(int which) const {
    return which == 1 ? frame1.Get() : which == 2 ? frame2.Get() : nullptr;
}

// The paths are taken by value because the coroutine reads them after the wait, when the caller's
// arguments may be gone.
platform::Sequence LevelScript::StandardChange1(float wait, platform::AssetPath picture1,
                                                std::optional<platform::AssetPath> picture2) {
    co_await platform::Wait(wait);
    ShowPicture(1, picture1, true);
    if (picture2) ShowPicture(2, *picture2, false);
}

platform::Sequence LevelScript::StandardChange2(platform::AssetPath finish) {
    Play(Cue::levelWin);
    co_await platform::Wait(kEndingDelaySeconds);
    ShowPicture(2, finish, true);
    co_await platform::Wait(kEndingDelaySeconds);
    DoGameOver();
}

platform::Sequence LevelScript::ShowEnding(platform::AssetPath ending) {
    Play(Cue::levelWin);
    co_await platform::Wait(kEndingDelaySeconds);
    ShowPicture(2, ending, true);
}

bool LevelScript::Filled(const FrameView3Character& view, const StoryRule& rule) {
    // A pair rule looks at points 1 and 2 alone; a piece on another point neither fills nor spoils
    // it.
    if (rule.point == 0) return Occupied(view, 1) && Occupied(view, 2);
    return Occupied(view, rule.point);
}

bool LevelScript::Holds(const FrameView3Character& view, const StoryRule& rule) {
    if (!Filled(view, rule)) return false;
    if (rule.point != 0) return LayerAt(view, rule.point) == rule.layerA;
    const int a = LayerAt(view, 1);
    const int b = LayerAt(view, 2);
    // Pair(8, 9) holds for layers 8 and 9 in either order but not for 8 and 8.
    return (a == rule.layerA && b == rule.layerB) || (a == rule.layerB && b == rule.layerA);
}

}  // namespace game
