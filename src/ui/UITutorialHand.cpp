/*
 * Shows a hand carrying a copy of a tray piece to its drop point in frame 1, over and over, until
 * the player has placed a piece. On each update OnUpdate checks whether the lesson is over, has
 * FindMove pick the move once, and asks for both ends on screen; PoseAt turns clock_ into a pose
 * and Show applies it. Setting finished_ ends the work for good, while Hide alone lets the hand
 * come back.
 */
#include "ui/UITutorialHand.h"

#include <cmath>
#include <vector>

#include "board/FrameView3Character.h"
#include "board/PickupView.h"
#include "core/Controller.h"
#include "core/GameController.h"
#include "core/ImageList.h"
#include "core/LAYERS.h"
#include "core/LevelController.h"
#include "levels/LevelScript.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// Cubic ease whose halves meet at 0.5: u = 0.25 gives 0.0625 and u = 0.75 gives 0.9375.
float EaseInOut(float u) { return u < 0.5f ? 4.0f * u * u * u : 1.0f - std::pow(-2.0f * u + 2.0f, 3.0f) / 2.0f; }

float Lerp(float a, float b, float u) { return a + (b - a) * u; }

GameController* GameFlow() {
    const Controller* controller = Controller::self.Get();
    return controller != nullptr ? controller->gameController.Get() : nullptr;
}

// Level 1 itself, whether chosen or drawn at random past the last level.
bool FirstLevelRunning() {
    const Controller* controller = Controller::self.Get();
    return controller != nullptr && controller->levelController && controller->levelController->PlayedLevel() == 1;
}

bool AnyPieceLanded(const StoryScript& level) {
    for (int frame = 1; frame <= 2; ++frame)
        if (const FrameView3Character* view = level.StoryFrame(frame))
            for (int point = 1; point <= 3; ++point)
                if (*view->Record(point)) return true;
    return false;
}

// Goes depth first, a parent before its children, and FindMove takes the first match in that
// order. `under` itself is not examined, and a disabled pickup is left out though its children are
// still visited.
void CollectPieces(platform::GameObject& under, std::vector<PickupView*>& pieces) {
    for (size_t n = 0; n < under.ChildCount(); ++n) {
        platform::GameObject& child = under.Child(n);
        if (PickupView* view = child.GetComponent<PickupView>(); view != nullptr && view->Enabled()) pieces.push_back(view);
        CollectPieces(child, pieces);
    }
}

bool Dragging(const StoryScript& level) {
    std::vector<PickupView*> pieces;
    CollectPieces(level.Object(), pieces);
    for (const PickupView* piece : pieces)
        if (piece->isPicked) return true;
    return false;
}

// The object layer a piece takes when it is placed: its template's, found as the story frames find it.
int PlacedLayer(const PickupView& piece) {
    const Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->levelController || !controller->levelController->characterCollection) return 0;
    const ImageList& collection = *controller->levelController->characterCollection;
    const bool prop = piece.Object().Layer() == LAYERS::PROP_PIECE_LAYER;
    for (const platform::TemplateRef& templ : prop ? collection.objects : collection.characters)
        if (templ && templ.Name() == piece.Object().Name()) return templ.root->Layer();
    // A piece with no template of its name gives 0, the same answer as a missing collection.
    return 0;
}

}  // namespace

UITutorialHand::Pose UITutorialHand::PoseAt(float seconds) {
    using T = Timing;
    float t = std::fmod(seconds, T::kCycle);
    // fmod keeps the sign of its first argument, so a negative time is shifted into range: with a
    // cycle of 4, -1 becomes 3.
    if (t < 0.0f) t += T::kCycle;
    Pose pose;
    if (t < T::kAppear) {
        pose.alpha = t / T::kAppear;
        return pose;
    }
    // Each phase takes its length off t, so the next test sees the time since its own phase began.
    // With an appear of 0.5 and a press of 0.3, 0.6 seconds is 0.1 into the press, a third of the
    // way.
    t -= T::kAppear;
    pose.alpha = 1.0f;
    if (t < T::kPress) {
        const float u = t / T::kPress;
        pose.scale = Lerp(1.0f, kPressedScale, u);
        pose.copyAlpha = kCopyAlpha * u;
        return pose;
    }
    t -= T::kPress;
    if (t < T::kCarry) {
        pose.along = EaseInOut(t / T::kCarry);
        pose.scale = kPressedScale;
        pose.copyAlpha = kCopyAlpha;
        return pose;
    }
    t -= T::kCarry;
    pose.along = 1.0f;
    if (t < T::kRelease) {
        const float u = t / T::kRelease;
        pose.scale = Lerp(kPressedScale, 1.0f, u);
        pose.copyAlpha = kCopyAlpha * (1.0f - u);
        return pose;
    }
    t -= T::kRelease;
    // What is left of the cycle after the vanish is a pause with the hand fully transparent.
    pose.alpha = t < T::kVanish ? 1.0f - t / T::kVanish : 0.0f;
    return pose;
}

void UITutorialHand::OnEnable() {
    // finished_, move_ and lookedForMove_ are kept, so enabling again replays the motion but
    // neither reopens a finished lesson nor repeats the search.
    clock_ = 0.0f;
    Hide();
}

void UITutorialHand::OnUpdate() {
    if (finished_) return;
    const StoryScript* level = StoryScript::Running();
    GameController* game = GameFlow();
    if (level == nullptr || game == nullptr) {
        Hide();
        return;
    }
    if (game->GetTutorialState() != GameController::TutorialState::initial) {
        finished_ = true;
        Hide();
        return;
    }
    // The player's first drop, wherever it lands, is the lesson learnt.
    if (AnyPieceLanded(*level)) {
        Finish();
        return;
    }
    // Tested after the drop, so a piece placed in another level ends the lesson too; otherwise the
    // hand is merely hidden there.
    if (!FirstLevelRunning()) {
        Hide();
        return;
    }
    if (!lookedForMove_) {
        // Set before the search, so a search that finds nothing does not run, and log, again on
        // every update.
        lookedForMove_ = true;
        move_ = FindMove(*level);
    }
    const FrameView3Character* frame = level->StoryFrame(1);
    // Both ends are asked for anew on each update, so the hand follows them if they move on
    // screen; a piece that is gone leaves this one empty.
    const std::optional<glm::vec2> from = move_ && move_->piece ? move_->piece->ScreenPosition() : std::nullopt;
    const std::optional<glm::vec2> to =
        frame != nullptr && move_ ? frame->DropPointOnScreen(std::to_string(move_->point)) : std::nullopt;
    // Out of the way while the player drags; a drag that lands nowhere starts the hand over.
    if (!from || !to || Dragging(*level)) {
        clock_ = 0.0f;
        Hide();
        return;
    }
    Show(PoseAt(clock_), *from, *to);
    // Advanced after showing, so each run starts exactly at the pose for 0.
    clock_ += GetEngine().GetTime().DeltaTime();
}

std::optional<UITutorialHand::Move> UITutorialHand::FindMove(const StoryScript& level) {
    const auto* script = dynamic_cast<const LevelScript*>(&level);
    if (script == nullptr) {
        platform::Log::Line("UITutorialHand: the level \"" + level.Object().Name() +
                            "\" names no answer for frame 1; no hand is shown");
        return std::nullopt;
    }
    const StoryRule rule = script->FirstFrameRule();
    std::vector<PickupView*> pieces;
    CollectPieces(level.Object(), pieces);
    // The first piece whose placed layer equals the rule's layerA is chosen. A rule point of 0
    // becomes point 1, and other values are used as they are.
    for (PickupView* piece : pieces)
        if (PlacedLayer(*piece) == rule.layerA) return Move{piece->Self<PickupView>(), rule.point == 0 ? 1 : rule.point};
    platform::Log::Line("UITutorialHand: no tray piece of the level \"" + level.Object().Name() +
                        "\" belongs in frame 1; no hand is shown");
    return std::nullopt;
}

void UITutorialHand::Show(const Pose& pose, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 at = from + (to - from) * pose.along;
    if (platform::Image* picture = hand.Get()) {
        platform::GameObject& object = picture->Object();
        object.SetActive(true);
        object.SetLocalScale({pose.scale, pose.scale, 1.0f});
        // MoveOnScreen is given a shift, not a place, so the pivot's present position is
        // subtracted to bring the pivot onto `at`.
        if (platform::RectTransform* rect = picture->Rect()) rect->MoveOnScreen(at - rect->PivotOnScreen());
        picture->color.a = pose.alpha;
    }
    if (platform::Image* copy = piece.Get()) {
        platform::GameObject& object = copy->Object();
        object.SetActive(pose.copyAlpha > 0.0f);
        platform::SpriteRenderer* source =
            move_ && move_->piece ? move_->piece->Object().GetComponent<platform::SpriteRenderer>() : nullptr;
        const platform::Camera* camera = GetEngine().MainCamera();
        platform::RectTransform* rect = copy->Rect();
        if (source != nullptr && camera != nullptr && rect != nullptr) {
            copy->sprite = source->Sprite();
            // As large on screen as the piece in the tray.
            const glm::vec2 half = source->LocalSize() * 0.5f;
            // Taking the distance between two projected points cancels the camera's own position:
            // a corner 40 by 30 pixels from the centre gives a size of 80 by 60. The abs below
            // keeps the size positive when an axis runs the other way on screen.
            const glm::vec2 corner = camera->WorldToScreen(half, GetEngine().ScreenSize());
            const glm::vec2 centre = camera->WorldToScreen({0.0f, 0.0f}, GetEngine().ScreenSize());
            rect->SetSizeDelta(glm::abs(corner - centre) * 2.0f);
            rect->MoveOnScreen(at - rect->PivotOnScreen());
        }
        copy->color.a = pose.copyAlpha;
    }
    showing_ = true;
}

void UITutorialHand::Hide() {
    if (hand) hand->Object().SetActive(false);
    if (piece) piece->Object().SetActive(false);
    showing_ = false;
}

void UITutorialHand::Finish() {
    finished_ = true;
    Hide();
    // finished_ stops this component alone; the game's state carries the result further, so
    // another hand that finds it no longer initial stops as well.
    if (GameController* game = GameFlow()) game->SetTutorialState(GameController::TutorialState::allDone);
}

void UITutorialHand::Fields(platform::FieldList<UITutorialHand>& f) {
    f.Add("hand", &UITutorialHand::hand).Add("piece", &UITutorialHand::piece);
}

}  // namespace game
