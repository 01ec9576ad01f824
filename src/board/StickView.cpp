#include "board/StickView.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "board/PickupView.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/FieldList.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "shop/PurchaseManager.h"

namespace game {

namespace {

// Below this a frame's move (world units) counts as standing still: the wand sparkles only on
// the move.
constexpr float kStillDistance = 0.01f;
// How long the wand may stand still before its trail stops, so a hand that pauses for a frame or
// two between pointer events does not make the trail stutter.
constexpr float kTrailRest = 0.15f;

bool BeingDragged(const PickupView& piece) {
    return piece.IsActiveAndEnabled() && piece.isPicked && piece.clone && piece.clone->ActiveInHierarchy() &&
           !piece.clone->IsBeingRemoved();
}

bool ValidTip(const nlohmann::json& tip) {
    if (!tip.is_array() || tip.size() != 2 || !tip[0].is_number() || !tip[1].is_number()) return false;
    const double x = tip[0].get<double>();
    const double y = tip[1].get<double>();
    return x >= 0.0 && x <= StickView::CANVAS && y >= 0.0 && y <= StickView::CANVAS;
}

}  // namespace

void StickView::OnCreate() {
    Instance.Register(*this);
    if (picture) picture->Object().SetActive(false);
}

void StickView::OnUpdate() {
    if (shown_) {
        if (held_ && BeingDragged(*held_)) {
            Follow();
            return;
        }
        End();
    }
    // A drag starts with a press, so the pieces are looked through only then (and once after
    // this view is switched on, in case it missed the press of a drag still held).
    const platform::Input& input = GetEngine().GetInput();
    const bool look = input.PointerPressedThisFrame() || (lookOnce_ && input.PointerHeld());
    lookOnce_ = false;
    if (!look) return;
    for (const platform::Ref<platform::GameObject>& object : GetEngine().GetScene().AllObjects()) {
        if (!object || !object->ActiveInHierarchy()) continue;
        PickupView* piece = object->GetComponent<PickupView>();
        if (piece == nullptr || !BeingDragged(*piece)) continue;
        Begin(*piece);
        Follow();
        return;
    }
}

void StickView::OnEnable() { lookOnce_ = true; }

void StickView::OnDisable() { End(); }

void StickView::OnDestroy() { Instance.Clear(*this); }

glm::vec2 StickView::Tip() const {
    const glm::vec3 at = Object().Position();
    return {at.x, at.y};
}

void StickView::Begin(PickupView& piece) {
    held_ = piece.Self<PickupView>();
    shown_ = true;
    ChoosePicture();
    if (picture) {
        // The picture is centred on its object: shift it so that the tip, not the centre, sits
        // on this object.
        const glm::vec2 tip = TipOf(shownId_);
        const float half = CANVAS * 0.5f;
        picture->SetSize({size, size});
        picture->Object().SetLocalPosition({(half - tip.x) / CANVAS * size, (tip.y - half) / CANVAS * size, 0.0f});
        picture->Object().SetActive(true);
    }
    // The piece is drawn over the stick that holds it, and both over the board.
    for (platform::SpriteRenderer* renderer : piece.clone->GetComponents<platform::SpriteRenderer>())
        if (renderer->SortingOrder() < heldPieceOrder) renderer->SetSortingOrder(heldPieceOrder);
    trailOn_ = false;
    stillFor_ = 0.0f;
    platform::Engine& engine = GetEngine();
    lastTip_ = engine.ScreenToWorld(engine.GetInput().PointerPosition());
}

void StickView::Follow() {
    // The dragged copy goes to the pointer in its own update, which may come after this one: the
    // tip goes straight to the same place, so both are drawn together in every frame.
    platform::Engine& engine = GetEngine();
    const glm::vec2 at = engine.ScreenToWorld(engine.GetInput().PointerPosition());
    Object().SetPosition({at.x, at.y, Object().Position().z});
    const bool moved = glm::length(at - lastTip_) > kStillDistance;
    lastTip_ = at;
    RunTrail(moved);
}

void StickView::End() {
    held_.Reset();
    shown_ = false;
    shownId_.clear();
    if (picture) picture->Object().SetActive(false);
    if (trail && trailOn_) trail->Stop();
    trailOn_ = false;
}

void StickView::ChoosePicture() {
    const std::string fallback = PurchaseManager::DEFAULT_STICK;
    std::optional<platform::AssetPath> chosen;
    if (PurchaseManager* shop = PurchaseManager::Instance.Get()) {
        chosen = shop->GetCurrentItemInfo(PICTURE_FOLDER, STICK_KEY, fallback).picture;
        if (!chosen) platform::Log::Line("StickView: the selected stick has no picture; \"" + fallback + "\" is drawn");
    }
    if (!chosen) chosen = GetEngine().Assets().LoadPicture(PICTURE_FOLDER + fallback + ".svg");
    shownId_ = chosen ? std::filesystem::path(chosen->path).stem().string() : fallback;
    if (picture) picture->SetSprite(chosen.value_or(platform::AssetPath{}));
}

void StickView::ReadTips() {
    tipsRead_ = true;
    const std::string shown = std::string("assets/") + TIPS_FILE;
    const std::string file = GetEngine().Assets().Resolve(TIPS_FILE);
    std::ifstream in;
    if (!file.empty()) in.open(file);
    const nlohmann::json data = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!data.is_object()) {
        platform::Log::Line("StickView: " + shown + " cannot be read; every stick holds the piece at its top centre");
        return;
    }
    tipsReadable_ = true;
    for (const auto& [id, tip] : data.items())
        if (ValidTip(tip)) tips_[id] = {tip[0].get<float>(), tip[1].get<float>()};
}

glm::vec2 StickView::TipOf(const std::string& id) {
    if (!tipsRead_) ReadTips();
    if (const auto found = tips_.find(id); found != tips_.end()) return found->second;
    // An unreadable file was reported once already; otherwise one line for each stick left out.
    if (tipsReadable_ && warned_.insert(id).second)
        platform::Log::Line("StickView: assets/" + std::string(TIPS_FILE) + " has no usable tip for \"" + id +
                            "\"; it holds the piece at its top centre");
    return {CANVAS * 0.5f, 0.0f};
}

void StickView::RunTrail(bool moved) {
    if (!trail || shownId_ != WAND) return;
    if (moved) {
        stillFor_ = 0.0f;
        if (!trailOn_) trail->Play();
        trailOn_ = true;
        return;
    }
    stillFor_ += static_cast<float>(GetEngine().GetTime().DeltaTime());
    if (trailOn_ && stillFor_ + 1e-5f >= kTrailRest) {
        trail->Stop();
        trailOn_ = false;
    }
}

void StickView::Fields(platform::FieldList<StickView>& f) {
    f.Add("picture", &StickView::picture)
        .Add("trail", &StickView::trail)
        .Add("size", &StickView::size)
        .Add("heldPieceOrder", &StickView::heldPieceOrder);
}

}  // namespace game
