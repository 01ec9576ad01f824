/*
 * Removes a refused piece in stages. TakeAway disables its colliders, then finds the registered
 * instance or falls back to plain destruction. The instance runs ShakeAndPuff, which moves the
 * piece around its rest position, destroys it, plays the sound and clones the model picture; Puff
 * then scales and fades that clone before destroying it. `shaking_` and `puffs_` track both stages
 * for the query methods.
 */
#include "board/PoofView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "audio/SoundManager.h"
#include "board/PieceColliders.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// Out of play: no collider of the piece takes a press or touches a drop point any more, so it
// cannot be tapped away twice or hold a point it no longer fills.
void TakeOutOfPlay(platform::GameObject& piece) {
    ForEachCollider(piece, [](platform::Collider2D& collider) { collider.SetEnabled(false); });
}

template <class T>
void Prune(std::vector<platform::Ref<T>>& list) {
    std::erase_if(list, [](const platform::Ref<T>& r) { return !r; });
}

}  // namespace

// Registration lets the static TakeAway reach this object without a reference to it.
void PoofView::OnCreate() { Instance.Register(*this); }

void PoofView::TakeAway(platform::GameObject& piece) {
    // Done before the choice below, so both ways of leaving start with the colliders off.
    TakeOutOfPlay(piece);
    if (PoofView* poof = Instance.Get()) {
        poof->Poof(piece);
        return;
    }
    platform::Log::Line("PoofView: no poof in the scene; \"" + piece.Name() + "\" is removed without one");
    piece.GetEngine().GetScene().Destroy(piece);
}

void PoofView::Poof(platform::GameObject& piece) {
    // A shake cut short by the loss of its piece leaves an empty entry behind; such entries are
    // swept out here.
    Prune(shaking_);
    shaking_.push_back(piece.Self());
    // The sequence runs on this component rather than on the piece, which it destroys halfway
    // through.
    StartSequence(ShakeAndPuff(piece.Self()));
}

float PoofView::ShakeOffset(float elapsed) {
    if (elapsed <= 0.0f || elapsed >= kShakeSeconds) return 0.0f;
    const float t = elapsed / kShakeSeconds;
    // Four full sine swings fit in the shake, and 1 - t * t shrinks them. At 0.16875 s, t is
    // 0.5625, the sine peaks at 1 and the offset is 0.15 * 0.684, about 0.103.
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(kShakeSwings) * t);
    return kShakeDistance * swing * (1.0f - t * t);
}

platform::Sequence PoofView::ShakeAndPuff(platform::Ref<platform::GameObject> piece) {
    const glm::vec3 rest = piece->LocalPosition();
    // The same rounding allowance as the engine's waits: the shake ends on the frame a
    // Wait(kShakeSeconds) started with it would.
    const float end = kShakeSeconds - static_cast<float>(platform::Time::kEpsilon);
    float elapsed = 0.0f;
    while (elapsed < end) {
        if (!piece) co_return;  // the level went (a replay) with the piece
        // Each offset is added to the saved rest position, not the current one, so the offsets
        // don't pile up.
        piece->SetLocalPosition(rest + glm::vec3(ShakeOffset(elapsed), 0.0f, 0.0f));
        co_await platform::NextFrame();
        elapsed += GetEngine().GetTime().DeltaTime();
    }
    if (!piece) co_return;
    // Back to rest before the world position is read, so the puff appears where the piece stood
    // and not at the last offset.
    piece->SetLocalPosition(rest);
    const glm::vec3 at = piece->Position();
    std::erase(shaking_, piece);
    GetEngine().GetScene().Destroy(*piece);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->poof, 0, 0, 1, 1);
    if (!puff) {
        platform::Log::Line("PoofView: no puff picture is set; the piece goes without one");
        co_return;
    }
    platform::GameObject* shown = GetEngine().GetScene().Clone(*puff);
    if (shown == nullptr) co_return;
    shown->SetName("Puff");
    shown->SetPosition(at);
    // The model picture is kept inactive, so its copy has to be switched on.
    shown->SetActive(true);
    StartSequence(Puff(shown->Self()));
}

platform::Sequence PoofView::Puff(platform::Ref<platform::GameObject> shown) {
    Prune(puffs_);
    puffs_.push_back(shown);
    // Both scales are fractions of the model's own: a model at scale 2 gives a puff growing from 1
    // to 2.6.
    const glm::vec3 size = puff ? puff->LocalScale() : glm::vec3(1.0f);
    shown->SetLocalScale(size * kPuffStartScale);
    platform::Tweens& tweens = GetEngine().GetTweens();
    tweens.ScaleTo(shown, size * kPuffEndScale, kPuffSeconds).SetEase(platform::Ease::OutQuad);
    if (platform::SpriteRenderer* sprite = shown->GetComponent<platform::SpriteRenderer>()) {
        // The callbacks hold a Ref instead of the raw pointer, so a sprite that goes before the
        // fade ends is skipped rather than written to.
        const platform::Ref<platform::SpriteRenderer> picture = sprite->Self<platform::SpriteRenderer>();
        tweens
            .FloatTo(
                shown, [picture] { return picture ? picture->color.a : 0.0f; },
                [picture](float a) {
                    if (picture) picture->color.a = a;
                },
                0.0f, kPuffSeconds)
            .SetEase(platform::Ease::InQuad);
    }
    co_await platform::Wait(kPuffSeconds);
    std::erase(puffs_, shown);
    // The puff may have gone during the wait, so it is tested again before it is destroyed.
    if (shown) GetEngine().GetScene().Destroy(*shown);
}

std::vector<std::string> PoofView::Shaking() const {
    std::vector<std::string> names;
    // Entries can be empty until the next prune, so they are left out of the names.
    for (const platform::Ref<platform::GameObject>& piece : shaking_)
        if (piece) names.push_back(piece->Name());
    return names;
}

size_t PoofView::PuffCount() const {
    return static_cast<size_t>(
        std::count_if(puffs_.begin(), puffs_.end(), [](const platform::Ref<platform::GameObject>& p) { return static_cast<bool>(p); }));
}

void PoofView::Fields(platform::FieldList<PoofView>& f) { f.Add("puff", &PoofView::puff); }

}  // namespace game
