/*
 * Does a level's per-frame upkeep: it throws out pieces that break a removal rule, starts a
 * delayed test when GlobalData::checkStory is raised, swells the hinted objects and looks for dead
 * ends. Hints and dead ends share one kind of lookup, the level's template name plus the board's
 * key, against LevelSolutions. A hint stores each object's scale at rest in pulsed_, and ending
 * the pulse writes that scale back. The tests themselves come from the derived level through
 * Check1 and Check2.
 */
#include "levels/StoryScript.h"

#include "audio/SoundManager.h"
#include "board/FrameView3Character.h"
#include "board/PoofView.h"
#include "core/Controller.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "board/PickupView.h"
#include "board/PointView.h"
#include "levels/LevelSolutions.h"
#include "platform/time/Time.h"
#include "ui/UIPulse.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "ui/UIDeadEnd.h"

namespace game {

namespace {

constexpr float kTestDelaySeconds = 0.5f;
constexpr int kFrontOrder = 3;

// The tray piece called `name` under `under`, one a player can still pick up.
platform::GameObject* TrayPiece(platform::GameObject& under, const std::string& name) {
    // Searches depth first, testing a child before its own children. A child with the right name
    // that is disabled or inactive does not end the search.
    for (size_t n = 0; n < under.ChildCount(); ++n) {
        platform::GameObject& child = under.Child(n);
        if (const PickupView* pickup = child.GetComponent<PickupView>();
            child.Name() == name && pickup != nullptr && pickup->Enabled() && child.ActiveInHierarchy())
            return &child;
        if (platform::GameObject* found = TrayPiece(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void StoryScript::OnEnable() {
    Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->levelController) return;
    controller->levelController->gameTitletxt = title;
    controller->levelController->currentLevelFinishImage = finish512;
}

StoryScript* StoryScript::Running() {
    const Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->levelController) return nullptr;
    const platform::Ref<platform::GameObject>& level = controller->levelController->currenLevelGO;
    return level ? level->GetComponent<StoryScript>() : nullptr;
}

void StoryScript::OnUpdate() {
    // The rules run first, so the test and the dead-end watch come after rejected pieces have left
    // their points.
    ApplyRemovalRules();
    if (GlobalData::checkStory) {
        // The request is a plain flag, so several requests raised before this update start a
        // single test.
        StartSequence(WaitAndCheck());
        GlobalData::checkStory = false;
    }
    UpdatePulse();
    WatchForDeadEnd();
}

// Without this, a level switched off in mid-pulse would leave its objects at a swollen scale.
void StoryScript::OnDisable() { EndPulse(); }

bool StoryScript::PulseNextMove(float seconds) {
    // Any earlier pulse ends before new scales are recorded; otherwise a swollen scale could be
    // stored as the rest scale and kept for good.
    EndPulse();
    const std::optional<BoardMove> move =
        LevelSolutions::NextMove(BoardState::TemplateName(Object().Name()), BoardState::Of(this).Key());
    if (!move) return false;
    FrameView3Character* view = StoryFrame(move->frame);
    std::vector<platform::GameObject*> targets;
    if (move->piece.empty()) {
        // A tap: the piece it takes away.
        if (const platform::Ref<platform::GameObject>* record = view != nullptr ? view->Record(move->point) : nullptr; record && *record)
            targets.push_back(record->Get());
    } else {
        targets.push_back(TrayPiece(Object(), move->piece));
        const platform::GameObject* point = view != nullptr ? view->DropPoint(std::to_string(move->point)) : nullptr;
        const PointView* pointView = point != nullptr ? point->GetComponent<PointView>() : nullptr;
        targets.push_back(pointView != nullptr ? pointView->arrow.Get() : nullptr);
    }
    // Either target may be null, for instance when the tray no longer has the piece. One that
    // exists is enough to start the pulse.
    for (platform::GameObject* target : targets)
        if (target != nullptr) pulsed_.push_back({target->Self(), target->LocalScale()});
    if (pulsed_.empty()) return false;
    pulsing_ = move;
    pulseLeft_ = seconds;
    pulseElapsed_ = 0.0f;
    return true;
}

std::vector<StoryScript::PulsingObject> StoryScript::PulsingObjects() const {
    std::vector<PulsingObject> objects;
    // Objects that are gone are left out. A rest scale of 2 now at 2.2 reports 1.1; a zero rest
    // width reports 1 to avoid dividing by zero.
    for (const Pulsed& pulsed : pulsed_)
        if (pulsed.object)
            objects.push_back({BoardState::TemplateName(pulsed.object->Name()),
                               pulsed.rest.x != 0.0f ? pulsed.object->LocalScale().x / pulsed.rest.x : 1.0f});
    return objects;
}

void StoryScript::UpdatePulse() {
    if (!pulsing_) return;
    const float dt = GetEngine().GetTime().DeltaTime();
    pulseElapsed_ += dt;
    pulseLeft_ -= dt;
    if (pulseLeft_ <= 0.0f) {
        EndPulse();
        return;
    }
    // Each frame scales from the rest size, not the current one, so swells do not compound: rest 2
    // with a swell of 0.1 gives 2.2 however often it is applied.
    for (const Pulsed& pulsed : pulsed_)
        if (pulsed.object) pulsed.object->SetLocalScale(pulsed.rest * (1.0f + UIPulse::Swell(pulseElapsed_)));
}

void StoryScript::EndPulse() {
    for (const Pulsed& pulsed : pulsed_)
        if (pulsed.object) pulsed.object->SetLocalScale(pulsed.rest);
    pulsed_.clear();
    pulsing_.reset();
}

void StoryScript::WatchForDeadEnd() {
    if (LevelSolutions::Empty()) return;
    std::string board = BoardState::Of(this).Key();
    // The solutions are asked only when the board's key has changed, not on each frame.
    if (board == lastBoard_) return;
    lastBoard_ = std::move(board);
    const bool deadEnd = LevelSolutions::IsDeadEnd(BoardState::TemplateName(Object().Name()), lastBoard_);
    // Said once on the way in; a move between two dead ends has nothing new to say.
    if (deadEnd && !inDeadEnd_) ReachDeadEnd(kDeadEndMessage);
    // Stored for live boards too, so leaving a dead end and entering another one later shows the
    // message again.
    inDeadEnd_ = deadEnd;
}

platform::Sequence StoryScript::WaitAndCheck() {
    co_await platform::Wait(kTestDelaySeconds);
    // The flags are read after the wait, so they reflect matches made meanwhile. While frame 1 is
    // unmatched both frames are tested, whatever Check1 finds; once both are matched nothing is.
    if (!matched1) {
        Check1();
        Check2();
    } else if (!matched2) {
        Check2();
    }
}

void StoryScript::ApplyRemovalRules() {
    for (const RemovalRule& rule : RemovalRules()) {
        FrameView3Character* view = StoryFrame(rule.frame);
        if (view == nullptr) continue;
        platform::Ref<platform::GameObject>* record = view->Record(rule.point);
        // An empty point breaks no rule. In LevelView9, MustBe(2, 1, kPoliceDog) ejects everything
        // but the dog from point 1 of frame 2, and MustNotBe(2, 2, kPoliceDog) ejects only the dog
        // from point 2.
        if (record == nullptr || !*record || !rule.Breaks((*record)->Layer())) continue;
        // The point is free for the next test at once; the piece itself poofs away.
        platform::GameObject& piece = **record;
        // The piece is reached through this record, so its reference has to be taken before the
        // reset.
        record->Reset();
        PoofView::TakeAway(piece);
    }
}

void StoryScript::ShowPicture(int which, const platform::AssetPath& picture, bool front) {
    platform::SpriteRenderer* renderer = FramePicture(which);
    if (renderer == nullptr) return;
    renderer->SetSprite(picture);
    // A call without `front` leaves the sorting order alone; it does not undo an earlier call that
    // raised it.
    if (!front) return;
    renderer->SetSortingOrder(kFrontOrder);
    if (FrameView3Character* view = StoryFrame(which)) view->CoverPieces();
}

bool StoryScript::Occupied(const FrameView3Character& view, int point) {
    const platform::Ref<platform::GameObject>* record = view.Record(point);
    return record != nullptr && static_cast<bool>(*record);
}

int StoryScript::LayerAt(const FrameView3Character& view, int point) {
    // A piece on layer 0 gives the same answer as an empty point, so use Occupied to tell the two
    // apart.
    return Occupied(view, point) ? (*view.Record(point))->Layer() : 0;
}

void StoryScript::HideIndicator(FrameView3Character& view) {
    if (view.image) view.image->Object().SetActive(false);
}

void StoryScript::Play(Cue cue) {
    SoundManager* sound = SoundManager::Instance.Get();
    if (sound == nullptr) return;
    // Any cue other than the two match results ends at levelWin, so a new Cue value needs its own
    // branch here.
    const SoundManager::Source& source = cue == Cue::matchedRight   ? sound->matchedRight
                                         : cue == Cue::matchedWrong ? sound->matchedWrong
                                                                    : sound->levelWin;
    sound->PlaySound(source, 0, 0, 1, 1);
}

void StoryScript::ReachDeadEnd(const std::string& message) {
    if (UIDeadEnd* page = UIDeadEnd::Instance.Get())
        page->Show(message, Object().Self());
    else
        platform::Log::Line("StoryScript: no gameplay page to say \"" + message + "\" on");
}

void StoryScript::DoGameOver() {
    Controller* controller = Controller::self.Get();
    if (controller != nullptr && controller->gameController) controller->gameController->DoGameOver();
}

}  // namespace game
