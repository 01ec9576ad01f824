#include "levels/StoryScript.h"

#include "audio/SoundManager.h"
#include "board/FrameView3Character.h"
#include "board/PoofView.h"
#include "core/Controller.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "ui/UIDeadEnd.h"

namespace game {

namespace {

constexpr float kTestDelaySeconds = 0.5f;
constexpr int kFrontOrder = 3;

}  // namespace

void StoryScript::OnEnable() {
    Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->levelController) return;
    controller->levelController->gameTitletxt = title;
    controller->levelController->currentLevelFinishImage = finish512;
}

void StoryScript::OnUpdate() {
    ApplyRemovalRules();
    if (GlobalData::checkStory) {
        StartSequence(WaitAndCheck());
        GlobalData::checkStory = false;
    }
}

platform::Sequence StoryScript::WaitAndCheck() {
    co_await platform::Wait(kTestDelaySeconds);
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
        if (record == nullptr || !*record || !rule.Breaks((*record)->Layer())) continue;
        // The point is free for the next test at once; the piece itself poofs away.
        platform::GameObject& piece = **record;
        record->Reset();
        PoofView::TakeAway(piece);
    }
}

void StoryScript::ShowPicture(int which, const platform::AssetPath& picture, bool front) {
    platform::SpriteRenderer* renderer = FramePicture(which);
    if (renderer == nullptr) return;
    renderer->SetSprite(picture);
    if (!front) return;
    renderer->SetSortingOrder(kFrontOrder);
    if (FrameView3Character* view = StoryFrame(which)) view->CoverPieces();
}

bool StoryScript::Occupied(const FrameView3Character& view, int point) {
    const platform::Ref<platform::GameObject>* record = view.Record(point);
    return record != nullptr && static_cast<bool>(*record);
}

int StoryScript::LayerAt(const FrameView3Character& view, int point) {
    return Occupied(view, point) ? (*view.Record(point))->Layer() : 0;
}

void StoryScript::HideIndicator(FrameView3Character& view) {
    if (view.image) view.image->Object().SetActive(false);
}

void StoryScript::Play(Cue cue) {
    SoundManager* sound = SoundManager::Instance.Get();
    if (sound == nullptr) return;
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
