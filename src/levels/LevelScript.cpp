#include "levels/LevelScript.h"

#include "audio/SoundManager.h"
#include "board/FrameView3Character.h"
#include "core/Controller.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "platform/scene/GameObject.h"

namespace game {

void LevelScript::OnEnable() {
    Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->levelController) return;
    controller->levelController->gameTitletxt = title;
    controller->levelController->currentLevelFinishImage = finish512;
}

void LevelScript::OnUpdate() {
    if (GlobalData::checkStory) {
        StartSequence(WaitAndCheck());
        GlobalData::checkStory = false;
    }
}

platform::Sequence LevelScript::WaitAndCheck() {
    co_await platform::Wait(0.5f);
    if (!matched1) {
        Check1();
        Check2();
    } else if (!matched2) {
        Check2();
    }
}

void LevelScript::Check1() {
    LogCheck1Start();
    FrameView3Character* view = FrameView(frame1);
    if (view == nullptr) return;
    const StoryRule rule = Frame1Rule();
    if (!Filled(*view, rule)) {
        HideIndicator(*view);
        return;
    }
    if (Holds(*view, rule)) {
        matched1 = true;
        view->ShowTopImage(true);
        StartSequence(Change1());
        Play(0);
        LogCheck1(true);
    } else {
        view->ShowTopImage(false);
        Play(1);
        LogCheck1(false);
    }
}

void LevelScript::Check2() {
    FrameView3Character* view = FrameView(frame2);
    if (view == nullptr) return;
    const StoryRule rule = Frame2Rule();
    if (!matched1 || !Filled(*view, rule)) {
        HideIndicator(*view);
        return;
    }
    if (Holds(*view, rule)) {
        StartSequence(Change2());
        view->ShowTopImage(true);
        Play(0);
        matched2 = true;
        LogCheck2(true);
    } else {
        view->ShowTopImage(false);
        Play(1);
        LogCheck2(false);
    }
}

platform::Sequence LevelScript::Change2() {
    Play(2);
    co_await platform::Wait(0.5f);
    if (frame2) {
        frame2->SetSprite(FinishPicture());
        frame2->SetSortingOrder(3);
    }
    co_await platform::Wait(0.5f);
    DoGameOver();
}

platform::Sequence LevelScript::StandardChange1(float wait, platform::AssetPath picture1,
                                                std::optional<platform::AssetPath> picture2) {
    co_await platform::Wait(wait);
    if (frame1) frame1->SetSprite(picture1);
    if (picture2 && frame2) frame2->SetSprite(*picture2);
    if (frame1) frame1->SetSortingOrder(3);
}

FrameView3Character* LevelScript::FrameView(const platform::Ref<platform::SpriteRenderer>& frame) const {
    if (!frame) return nullptr;
    return frame->Object().GetComponent<FrameView3Character>();
}

namespace {

const platform::Ref<platform::GameObject>* Occupant(const FrameView3Character& view, int point) {
    switch (point) {
        case 1: return &view.point1go;
        case 2: return &view.point2go;
        case 3: return &view.point3go;
        default: return nullptr;
    }
}

bool Occupied(const FrameView3Character& view, int point) {
    const auto* record = Occupant(view, point);
    return record != nullptr && static_cast<bool>(*record);
}

int LayerAt(const FrameView3Character& view, int point) { return (*Occupant(view, point))->Layer(); }

}  // namespace

bool LevelScript::Filled(const FrameView3Character& view, const StoryRule& rule) {
    if (rule.point == 0) return Occupied(view, 1) && Occupied(view, 2);
    return Occupied(view, rule.point);
}

bool LevelScript::Holds(const FrameView3Character& view, const StoryRule& rule) {
    if (!Filled(view, rule)) return false;
    if (rule.point != 0) return LayerAt(view, rule.point) == rule.layerA;
    const int a = LayerAt(view, 1);
    const int b = LayerAt(view, 2);
    return (a == rule.layerA && b == rule.layerB) || (a == rule.layerB && b == rule.layerA);
}

void LevelScript::HideIndicator(FrameView3Character& view) {
    if (view.image) view.image->Object().SetActive(false);
}

void LevelScript::Play(int which) const {
    SoundManager* sound = SoundManager::Instance.Get();
    if (sound == nullptr) return;
    const SoundManager::Source& source = which == 0 ? sound->matchedRight : which == 1 ? sound->matchedWrong : sound->levelWin;
    sound->PlaySound(source, 0, 0, 1, 1);
}

void LevelScript::DoGameOver() {
    Controller* controller = Controller::self.Get();
    if (controller != nullptr && controller->gameController) controller->gameController->DoGameOver();
}

}  // namespace game
