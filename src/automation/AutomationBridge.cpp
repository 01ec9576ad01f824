/*
 * Turns the live scene into what automation scripts need: screen positions to press or drag
 * between, and a JSON snapshot for dump lines. The free functions fill parts of the snapshot from
 * shared instances or from the current page, and Dump calls them in turn before adding the running
 * level's part. Position queries give nothing when no level runs. Scene objects are looked up
 * afresh on each call, so a result describes the moment of the call and should not be kept across
 * frames.
 */
#include "automation/AutomationBridge.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "board/FrameView3Character.h"
#include "incentives/IncentivePopUp.h"
#include "board/PointView.h"
#include "board/PickupView.h"
#include "board/PoofView.h"
#include "board/StickView.h"
#include "core/Controller.h"
#include "core/LevelController.h"
#include "levels/BoardState.h"
#include "levels/StoryScript.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "shop/UIBuddy.h"
#include "ui/Navigation.h"
#include "ui/PopUp.h"
#include "ui/UI.h"
#include "ui/UIDeadEnd.h"
#include "ui/UITutorialHand.h"

namespace game {

namespace {

// An empty reference gives "", which is how a free drop point appears in the dump.
std::string TemplateName(const platform::Ref<platform::GameObject>& occupant) {
    return occupant ? BoardState::TemplateName(occupant->Name()) : "";
}

// `matched` comes from the level script and not from the view, so it is written even without a
// view. The other keys then get empty or hidden defaults, which keeps the frame's set of keys the
// same in both cases.
nlohmann::json FrameState(const FrameView3Character* view, bool matched) {
    nlohmann::json frame;
    frame["matched"] = matched;
    if (view == nullptr) {
        frame["points"] = nlohmann::json::object();
        frame["arrows"] = nlohmann::json::object();
        frame["indicator"] = "hidden";
        frame["covered"] = false;
        return frame;
    }
    frame["points"] = {{"1", TemplateName(view->point1go)}, {"2", TemplateName(view->point2go)}, {"3", TemplateName(view->point3go)}};
    // Per drop point: whether its hint arrow is up.
    frame["arrows"] = nlohmann::json::object();
    // The pairs hold addresses of the view's references, so `*point` is the reference itself;
    // testing it first keeps the component lookup off an empty one.
    for (const auto& [name, point] : {std::pair{"1", &view->point1}, std::pair{"2", &view->point2}, std::pair{"3", &view->point3}}) {
        const PointView* pointView = *point ? (*point)->GetComponent<PointView>() : nullptr;
        // ActiveInHierarchy also takes the parents into account, so an arrow that is switched on
        // under an inactive parent still reads as false.
        frame["arrows"][name] = pointView != nullptr && pointView->arrow && pointView->arrow->ActiveInHierarchy();
    }
    // The indicator is recognised by comparing picture paths. A visible image whose picture is
    // neither the tick nor the cross therefore stays "hidden", and the tick wins should both
    // fields name the same file.
    std::string indicator = "hidden";
    if (view->image && view->image->Object().ActiveInHierarchy()) {
        const std::string& sprite = view->image->Sprite().path;
        if (sprite == view->tick.path) indicator = "tick";
        else if (sprite == view->cross.path) indicator = "cross";
    }
    frame["indicator"] = indicator;
    frame["covered"] = view->covered;
    return frame;
}

// The picture each occupant of a story frame shows now, by file name without its folder and
// extension ("confused"); "" for an empty point.
nlohmann::json Faces(const FrameView3Character* view) {
    nlohmann::json faces = nlohmann::json::object();
    if (view == nullptr) return faces;
    for (int point = 1; point <= 3; ++point) {
        const platform::Ref<platform::GameObject>* record = view->Record(point);
        // The record may be an empty reference, for a point with no occupant; that point still
        // gets its key, with "" as its face.
        const platform::SpriteRenderer* sprite = *record ? (*record)->GetComponent<platform::SpriteRenderer>() : nullptr;
        faces[std::to_string(point)] = sprite != nullptr ? std::filesystem::path(sprite->Sprite().path).stem().string() : "";
    }
    return faces;
}

bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveInHierarchy(); }

// A hidden button gives "", so a caption left on it from earlier is not reported as something the
// player can read.
std::string Label(const platform::Ref<platform::GameObject>& button, const platform::Ref<platform::Text>& text) {
    return Shown(button) && text ? text->text : "";
}

// The popups as a player sees them: whether they are up, open for the back key, and what they say.
void DumpPopups(nlohmann::json& dump) {
    // Without an instance the "popup" key is left out altogether, unlike "buddy" and "deadEnd",
    // which become null.
    if (const PopUp* popup = PopUp::Instance.Get()) {
        dump["popup"] = {{"shown", popup->canvas && popup->canvas->Object().ActiveInHierarchy()},
                         {"open", popup->IsOpen()},
                         {"details", popup->details ? popup->details->text : ""},
                         {"submit", Label(popup->submit, popup->submitTextValue)},
                         {"cancel", Label(popup->cancel, popup->cancelTextValue)}};
    }
    if (const IncentivePopUp* incentive = IncentivePopUp::Instance.Get()) {
        // "box" depends on this: it is "" while the canvas is hidden, "coin" when the coin box is
        // active, and "message" in the remaining case.
        const bool shown = incentive->canvas && incentive->canvas->Object().ActiveInHierarchy();
        dump["incentive"] = {{"shown", shown},
                             {"open", incentive->IsOpen()},
                             {"box", !shown ? "" : Shown(incentive->coinPopUpBox) ? "coin" : "message"},
                             {"details", incentive->details ? incentive->details->text : ""}};
    }
}

// The scene-change overlay: whether it is up, how opaque, and whether loads are being refused.
void DumpCover(nlohmann::json& dump) {
    const Navigation* navigation = Navigation::Instance.Get();
    if (navigation == nullptr) return;
    const bool shown = navigation->canvas && navigation->canvas->Object().ActiveInHierarchy();
    // Alpha is reported as 0 while the overlay is down, whatever colour the panel still holds.
    dump["cover"] = {{"shown", shown},
                     {"alpha", shown && navigation->panel ? navigation->panel->GetColor().a : 0.0f},
                     {"loading", navigation->isLoading}};
}

// The game's sounds that are playing, by the sound manager's names for them.
void DumpSounds(nlohmann::json& dump) {
    // Created before the manager is looked up, so "sounds" is an empty array when the scene has no
    // manager.
    nlohmann::json playing = nlohmann::json::array();
    if (const SoundManager* sound = SoundManager::Instance.Get()) {
        // The names are written by hand and scripts see them, so a renamed field does not change
        // the dump. The shaving, scream and wax paper sources are not in the table and never show
        // up in "sounds".
        const std::pair<const char*, const SoundManager::Source*> sources[] = {
            {"button", &sound->button},           {"gameStartMusic", &sound->gameStartMusic},
            {"gameplayBgSoung", &sound->gameplayBgSoung}, {"levelWin", &sound->levelWin},
            {"matchedRight", &sound->matchedRight}, {"matchedWrong", &sound->matchedWrong},
            {"poof", &sound->poof}};
        for (const auto& [name, source] : sources)
            if (sound->IsAudioPlaying(*source)) playing.push_back(name);
    }
    dump["sounds"] = playing;
}

// The shop buddy the current page shows, and its pose; null when the page shows none.
void DumpBuddy(nlohmann::json& dump, const UI& ui) {
    const platform::GameObject* page = ui.currentActivePage.Get();
    const UIBuddy* buddy = page != nullptr ? page->GetComponentInChildren<UIBuddy>() : nullptr;
    // A buddy component that is disabled, inactive or has no id yet counts as no buddy, so a
    // non-null field has a usable id.
    if (buddy == nullptr || !buddy->IsActiveAndEnabled() || buddy->BuddyId().empty()) {
        dump["buddy"] = nullptr;
        return;
    }
    dump["buddy"] = {{"id", buddy->BuddyId()}, {"pose", buddy->cheer ? "cheer" : "idle"}};
}

// The stick carrying a dragged piece: whether it is drawn, which one, and where its tip is on the
// reference screen (both "" and 0 while none is drawn).
void DumpStick(const platform::Engine& engine, nlohmann::json& dump) {
    const StickView* stick = StickView::Instance.Get();
    if (stick == nullptr) return;
    glm::vec2 at{0.0f};
    const platform::Camera* camera = engine.MainCamera();
    // The tip is a world position and is projected through the main camera. Without a camera x and
    // y stay 0 even though "shown" can be true.
    if (stick->Shown() && camera != nullptr) at = camera->WorldToScreen(stick->Tip(), engine.ScreenSize());
    dump["stick"] = {{"shown", stick->Shown()}, {"id", stick->ShownId()}, {"x", at.x}, {"y", at.y}};
}

// Refused pieces on their way out: the ones shaking (by template name) and the puffs showing.
nlohmann::json PoofState() {
    // Starts as the empty answer, so the result has both keys even when the scene has no poof
    // view.
    nlohmann::json poof = {{"shaking", nlohmann::json::array()}, {"puffs", 0}};
    if (const PoofView* view = PoofView::Instance.Get()) {
        for (const std::string& name : view->Shaking()) poof["shaking"].push_back(BoardState::TemplateName(name));
        poof["puffs"] = view->PuffCount();
    }
    return poof;
}

// The gameplay page's word on a story that cannot be finished, and the replay button's pulse.
void DumpDeadEnd(nlohmann::json& dump) {
    const UIDeadEnd* deadEnd = UIDeadEnd::Instance.Get();
    if (deadEnd == nullptr) {
        dump["deadEnd"] = nullptr;
        return;
    }
    // The message is held back until the notice is shown, whereas "pulsing" is read from the
    // replay button's own animation and does not depend on "shown".
    dump["deadEnd"] = {{"shown", deadEnd->Shown()},
                       {"message", deadEnd->Shown() && deadEnd->text ? deadEnd->text->text : ""},
                       {"pulsing", deadEnd->replayPulse && deadEnd->replayPulse->Playing()}};
}

// Whether the current page shows the first-run hand.
void DumpTutorialHand(nlohmann::json& dump, const UI& ui) {
    const platform::GameObject* page = ui.currentActivePage.Get();
    const UITutorialHand* hand = page != nullptr ? page->GetComponentInChildren<UITutorialHand>() : nullptr;
    // Written as a plain false when there is no page, no hand on it, or a hand that is disabled or
    // not showing.
    dump["tutorialHand"] = hand != nullptr && hand->IsActiveAndEnabled() && hand->Showing();
}

}  // namespace



const AutomationBridge* AutomationBridge::Find(platform::Engine& engine) {
    // The first match in the scene's object order wins; inactive or disabled bridges are passed
    // over and the search goes on.
    for (const auto& object : engine.GetScene().AllObjects()) {
        if (!object) continue;
        if (const AutomationBridge* bridge = object->GetComponent<AutomationBridge>(); bridge != nullptr && bridge->IsActiveAndEnabled())
            return bridge;
    }
    return nullptr;
}

std::optional<glm::vec2> AutomationBridge::PieceOnScreen(const std::string& piece) const {
    if (StoryScript::Running() == nullptr) return std::nullopt;
    // Names need not be unique: the search passes over inactive objects, disabled pickups and
    // pickups without a screen position until one gives an answer.
    for (const auto& object : GetEngine().GetScene().AllObjects()) {
        if (!object || object->Name() != piece || !object->ActiveInHierarchy()) continue;
        if (const PickupView* view = object->GetComponent<PickupView>(); view != nullptr && view->Enabled())
            if (auto at = view->ScreenPosition()) return at;
    }
    return std::nullopt;
}

std::optional<glm::vec2> AutomationBridge::DropPointOnScreen(int frame, const std::string& point) const {
    const StoryScript* level = StoryScript::Running();
    if (level == nullptr) return std::nullopt;
    const FrameView3Character* view = level->StoryFrame(frame);
    // A missing frame and a point the view cannot place both come back as nothing, so a caller
    // cannot tell them apart.
    return view != nullptr ? view->DropPointOnScreen(point) : std::nullopt;
}

std::optional<glm::vec2> AutomationBridge::TapOnScreen(int frame, const std::string& point) const {
    const StoryScript* level = StoryScript::Running();
    const FrameView3Character* view = level != nullptr ? level->StoryFrame(frame) : nullptr;
    if (view == nullptr) return std::nullopt;
    // The placed piece is asked first, because it may take the press in place of the point; when
    // it gives no position, the drop point's own is used.
    if (auto piece = view->PlacedPieceOnScreen(point)) return piece;
    return view->DropPointOnScreen(point);
}

void AutomationBridge::Dump(nlohmann::json& dump) const {
    // With no current page the key is left alone, so the "" that RegisterGameCommands puts there
    // beforehand stands.
    if (const UI* ui = UI::Instance.Get(); ui != nullptr && ui->currentActivePage) dump["page"] = ui->currentActivePage->Name();
    if (const UI* ui = UI::Instance.Get()) DumpBuddy(dump, *ui);
    if (const UI* ui = UI::Instance.Get()) DumpTutorialHand(dump, *ui);
    DumpPopups(dump);
    DumpCover(dump);
    DumpSounds(dump);
    DumpStick(GetEngine(), dump);
    DumpDeadEnd(dump);
    // The level's keys come last because this return ends the dump when no level runs; the fields
    // above are written either way.
    const StoryScript* level = StoryScript::Running();
    if (level == nullptr) return;
    dump["level"]["name"] = BoardState::TemplateName(level->Object().Name());
    // Array position 0 holds story frame 1 and position 1 holds frame 2; "faces" below uses the
    // same order. FrameState and Faces both accept a null frame.
    dump["level"]["frames"] = {FrameState(level->StoryFrame(1), level->matched1),
                               FrameState(level->StoryFrame(2), level->matched2)};
    dump["level"]["faces"] = {Faces(level->StoryFrame(1)), Faces(level->StoryFrame(2))};
    dump["level"]["poof"] = PoofState();
    // The hint's next move from the checked solutions while it pulses, and what pulses for it.
    const std::optional<BoardMove>& hint = level->PulsingMove();
    // Filled from the level's list of pulsing objects, separately from the move, which is "" when
    // there is no hint.
    nlohmann::json pulsing = nlohmann::json::array();
    for (const StoryScript::PulsingObject& object : level->PulsingObjects())
        pulsing.push_back({{"name", object.name}, {"swell", object.swell}});
    dump["level"]["hint"] = {{"move", hint ? hint->Script() : ""}, {"pulsing", pulsing}};
}

}  // namespace game
