/*
 * Turns a character piece dropped on the frame into a standing character on its left or right
 * side. Contact start remembers the matching template in tempGO, a continuing contact that sees
 * GlobalData::Picked starts the placing sequence, and contact end forgets the template. The
 * sequence takes its side from mousePos, which OnUpdate refreshes, and fills leftchar or
 * rightChar. OnUpdate also shows or hides the two hint arrows.
 */
#include "board/FramesView.h"

#include <vector>

#include "board/HintBob.h"
#include "core/Controller.h"
#include "core/GlobalData.h"
#include "core/ImageList.h"
#include "core/LAYERS.h"
#include "core/LevelController.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Lifts an arrow above its side before the bob is added: a side at y = 2 with a bob of 0.1 puts
// the arrow at y = 3.1.
constexpr float kFrameArrowHeight = 1.0f;
constexpr float kFramePlaceWait = 0.5f;

}  // namespace

void FramesView::OnStart() {
    if (auto* renderer = Object().GetComponent<platform::SpriteRenderer>())
        selfRenderer = renderer->Self<platform::SpriteRenderer>();
}

void FramesView::OnUpdate() {
    platform::Engine& engine = GetEngine();
    mousePos = engine.ScreenToWorld(engine.GetInput().PointerPosition());
    if (GlobalData::arrowOn) {
        const float bob = HintBob::Offset(engine.GetTime().TimeSinceStart());
        PlaceArrow(arrow1, left, bob);
        PlaceArrow(arrow2, right, bob);
    } else {
        if (arrow1) arrow1->SetActive(false);
        if (arrow2) arrow2->SetActive(false);
    }
}

// An arrow without a side is still shown, but stays where it is.
void FramesView::PlaceArrow(const platform::Ref<platform::GameObject>& arrow,
                            const platform::Ref<platform::GameObject>& side, float bob) {
    if (!arrow) return;
    arrow->SetActive(true);
    if (!side) return;
    const glm::vec3 at = side->Position();
    arrow->SetPosition({at.x, at.y + kFrameArrowHeight + bob, at.z});
}

void FramesView::OnTriggerBegin(platform::GameObject& other) {
    if (other.Layer() != LAYERS::CHARACTER_PIECE_LAYER) return;
    if (!Controller::self || !Controller::self->levelController ||
        !Controller::self->levelController->characterCollection) {
        platform::Log::Line("FramesView: no character collection to look up \"" + other.Name() + "\" in");
        return;
    }
    const std::vector<platform::TemplateRef>& characters =
        Controller::self->levelController->characterCollection->characters;
    // Matched by name alone, and the last match wins. With no match, tempGO keeps its value.
    for (const platform::TemplateRef& templ : characters)
        if (templ && templ.Name() == other.Name()) tempGO = templ;
}

void FramesView::OnTriggerStay(platform::GameObject& /*other*/) {
    if (!GlobalData::Picked) return;
    StartSequence(WaitAndSpawnChar());
    // Clearing the shared flag uses up the drop, so the next contact callback, here or on another
    // frame, does not place it again.
    GlobalData::Picked = false;
}

void FramesView::OnTriggerEnd(platform::GameObject& /*other*/) {
    tempGO = {};
    tempSprite = {};
}

platform::Sequence FramesView::WaitAndSpawnChar() {
    // Side and template are fixed before the wait, so later pointer movement does not alter
    // toRight. A release at x = 0 counts as left.
    direction = mousePos.x > 0.0f ? right : left;
    const bool toRight = mousePos.x > 0.0f;
    // The dragged copy is removed at 0.3 s, which ends its contact and clears tempGO before this
    // wait is over; the drop is decided by the template it touched when it was claimed.
    const platform::TemplateRef chosen = tempGO;
    co_await platform::Wait(kFramePlaceWait);
    if (!chosen) {
        tempGO = {};
        co_return;
    }
    if (!direction) {
        platform::Log::Line("FramesView: \"" + Object().Name() + "\" has no " + (toRight ? "right" : "left") +
                            " side to place a character on");
        tempGO = {};
        co_return;
    }
    platform::Scene& scene = GetEngine().GetScene();
    platform::GameObject* instance = scene.Instantiate(chosen, direction->Position());
    if (instance != nullptr) {
        // A side keeps its first character: with leftchar set, another drop on the left fails both
        // tests and the new instance is destroyed, even if the right side is free.
        if (!leftchar && !toRight)
            leftchar = instance->Self();
        else if (!rightChar && toRight)
            rightChar = instance->Self();
        else
            scene.DestroyImmediate(*instance);
    }
    tempGO = {};
}

void FramesView::Fields(platform::FieldList<FramesView>& f) {
    f.Add("left", &FramesView::left)
        .Add("right", &FramesView::right)
        .Add("leftchar", &FramesView::leftchar)
        .Add("rightChar", &FramesView::rightChar)
        .Add("arrow1", &FramesView::arrow1)
        .Add("arrow2", &FramesView::arrow2)
        .Add("selfRenderer", &FramesView::selfRenderer)
        .Add("direction", &FramesView::direction)
        .Add("mousePos", &FramesView::mousePos)
        .Add("tempGO", &FramesView::tempGO)
        .Add("tempSprite", &FramesView::tempSprite)
        .Add("envDone", &FramesView::envDone);
}

}  // namespace game
