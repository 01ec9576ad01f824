/*
 * Runs a drop point in two halves that meet in the shared GlobalData flags. Each update decides
 * whether the hint arrow shows, from `arrowOn` and the frame's record for this number. Trigger
 * contacts look for a released piece through `Picked`, clear that flag to claim the drop, and pass
 * the piece to the parent frame, whose method depends on the piece's layer. The number comes from
 * the object's name at start.
 */
#include "board/PointView.h"

#include <charconv>
#include <string>

#include "board/FrameView3Character.h"
#include "board/HintBob.h"
#include "core/GlobalData.h"
#include "core/LAYERS.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"

namespace game {

namespace {

constexpr float kArrowHeight = 0.5f;

// The whole name must be a decimal number; anything else leaves the point without a number.
bool ParsePointNumber(const std::string& name, int& out) {
    const char* first = name.data();
    const char* last = first + name.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it can't use, so "2a" yields 2 with `end` short of
    // `last` and is refused; an empty name fails with an error. `out` is written only on success.
    if (error != std::errc() || end != last) return false;
    out = value;
    return true;
}

}  // namespace

void PointView::OnStart() {
    if (auto* frame = Object().GetComponentInParent<FrameView3Character>())
        frameTest3Char = frame->Self<FrameView3Character>();
    else
        platform::Log::Line("PointView: drop point \"" + Object().Name() + "\" is not inside a FrameView3Character");
    // On failure `i` keeps the value it had, and outside 1..3 OnUpdate never looks up a record for
    // it.
    if (!ParsePointNumber(Object().Name(), i))
        platform::Log::Line("PointView: drop point name \"" + Object().Name() + "\" is not a number");
}

void PointView::OnUpdate() {
    // A covered frame's points are hidden: no arrow points at them.
    if (i >= 1 && i <= 3 && frameTest3Char) showArrow = !*frameTest3Char->Record(i) && !frameTest3Char->covered;
    // With hints off the arrow is hidden here on every update, whatever `showArrow` says.
    if (!GlobalData::arrowOn) {
        if (arrow) arrow->SetActive(false);
        return;
    }
    if (!showArrow || !arrow) return;
    arrow->SetActive(true);
    const glm::vec3 at = Object().Position();
    const float bob = HintBob::Offset(GetEngine().GetTime().TimeSinceStart());
    // The bob adds 0 to 0.2, so the arrow moves between 0.5 and 0.7 above the point.
    arrow->SetPosition({at.x, at.y + kArrowHeight + bob, at.z});
}

void PointView::OnTriggerStay(platform::GameObject& other) {
    // A piece dropped under a matched frame's picture would be placed out of sight.
    if (frameTest3Char && frameTest3Char->covered) return;
    if (other.Layer() == LAYERS::CHARACTER_PIECE_LAYER && GlobalData::Picked) {
        // Cleared before the frame is called, so another point touching the same piece finds the
        // drop already claimed.
        GlobalData::Picked = false;
        if (frameTest3Char)
            frameTest3Char->ChangeCharacter(i, other, Object());
        else
            platform::Log::Line("PointView: drop point \"" + Object().Name() + "\" has no story frame to place into");
    } else if (other.Layer() == LAYERS::OTHER_OBJECT_LAYER) {
        if (frameTest3Char) frameTest3Char->otherGO = other.Self();
    }
    if (other.Layer() == LAYERS::PROP_PIECE_LAYER && GlobalData::Picked) {
        GlobalData::Picked = false;
        if (frameTest3Char)
            frameTest3Char->ObjectChange(i, other, Object());
        else
            platform::Log::Line("PointView: drop point \"" + Object().Name() + "\" has no story frame to place into");
        platform::Log::Line(std::to_string(i) + " " + other.Name() + " " + Object().Name());
    }
}

void PointView::OnTriggerEnd(platform::GameObject& /*other*/) { GlobalData::Picked = false; }

void PointView::Fields(platform::FieldList<PointView>& f) {
    f.Add("arrow", &PointView::arrow)
        .Add("yValue", &PointView::yValue)
        .Add("frameTest3Char", &PointView::frameTest3Char)
        .Add("i", &PointView::i)
        .Add("showArrow", &PointView::showArrow);
}

}  // namespace game
