/*
 * Runs a level that keeps its order of steps in two flags. Check1 sets matched1 when the thief
 * stands in frame 1; Check2 then accepts the light switch, which sets lighton, and only after that
 * judges the piece in slot 2. The picture changes are coroutines that wait before they draw, so
 * the board may have moved on by the time they resume.
 */
#include "levels/LevelView3.h"

#include "board/FrameView3Character.h"
#include "core/Controller.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"

namespace game {

namespace {

constexpr float kPictureDelaySeconds = 0.2f;

}  // namespace

void LevelView3::Check1() {
    FrameView3Character* view = StoryFrame(1);
    if (view == nullptr) return;
    if (!Occupied(*view, 1)) {
        HideIndicator(*view);
        return;
    }
    // The thief is accepted once: with matched1 already set, another check takes the else branch
    // even with him in place.
    if (LayerAt(*view, 1) == kThief && !matched1) {
        RequestExpression(1, PlayerController::EX::idle);
        matched1 = true;
        view->ShowTopImage(true);
        StartSequence(changeframe1());
        Play(Cue::matchedRight);
    } else {
        view->ShowTopImage(false);
        Play(Cue::matchedWrong);
        RequestExpression(1, PlayerController::EX::confused);
    }
}

void LevelView3::Check2() {
    FrameView3Character* view = StoryFrame(2);
    if (view == nullptr) return;
    // lighton keeps the sound and the picture from repeating. It is set before the next test, so a
    // piece already in slot 2 is judged in this same call.
    if (LayerAt(*view, 3) == kLightSwitch && matched1 && !lighton) {
        platform::Log::Line("lightup the room");
        Play(Cue::matchedRight);
        ShowPicture(2, lightUp, false);
        lighton = true;
    }
    if (Occupied(*view, 2) && matched1 && lighton) {
        if (LayerAt(*view, 2) == kPolice) {
            RequestExpression(2, PlayerController::EX::angry);
            view->ShowTopImage(true);
            DoGameOver();
            Play(Cue::matchedRight);
            matched2 = true;
            StartSequence(changeframe2());
        } else {
            Play(Cue::matchedWrong);
            view->ShowTopImage(false);
        }
        return;
    }
    HideIndicator(*view);
}

// lighton is tested after the wait, so a light switched on during those 0.2 seconds still counts.
platform::Sequence LevelView3::changeframe1() {
    co_await platform::Wait(kPictureDelaySeconds);
    ShowPicture(1, theifWithLock, true);
    // The lit room stays: the door picture only fills frame 2 while it is still dark.
    if (!lighton) ShowPicture(2, theifWithLock, false);
}

platform::Sequence LevelView3::changeframe2() {
    Play(Cue::levelWin);
    co_await platform::Wait(kPictureDelaySeconds);
    ShowPicture(2, lightUpWithPolice, true);
}

// FrameObject gives frame2 for every number but 1, so the range test is what makes StoryFrame(3)
// null instead of frame 2.
FrameView3Character* LevelView3::StoryFrame(int which) const {
    const platform::Ref<platform::GameObject>& frame = FrameObject(which);
    return (which == 1 || which == 2) && frame ? frame->GetComponent<FrameView3Character>() : nullptr;
}

platform::SpriteRenderer* LevelView3::FramePicture(int which) const {
    const platform::Ref<platform::GameObject>& frame = FrameObject(which);
    return (which == 1 || which == 2) && frame ? frame->GetComponent<platform::SpriteRenderer>() : nullptr;
}

// Without a controller, a player controller or the frame, the request is logged and dropped, and
// the story goes on.
void LevelView3::RequestExpression(int which, PlayerController::EX expression) const {
    const Controller* controller = Controller::self.Get();
    const platform::Ref<platform::GameObject>& frame = FrameObject(which);
    if (controller == nullptr || !controller->playerController || !frame) {
        platform::Log::Line("LevelView3: no player controller to ask for the characters' faces");
        return;
    }
    controller->playerController->CatchEX(*frame, expression);
}

// Lists the title and both match flags itself, with no HeadFields or MatchFields call.
void LevelView3::Fields(platform::FieldList<LevelView3>& f) {
    f.Add("title", &LevelView3::title).Add("frame1", &LevelView3::frame1).Add("frame2", &LevelView3::frame2);
    f.Add("theifWithLock", &LevelView3::theifWithLock)
        .Add("lightUp", &LevelView3::lightUp)
        .Add("lightUpWithPolice", &LevelView3::lightUpWithPolice)
        .Add("finish512", &LevelView3::finish512);
    f.Add("matched1", &LevelView3::matched1).Add("matched2", &LevelView3::matched2).Add("lighton", &LevelView3::lighton);
}

}  // namespace game
