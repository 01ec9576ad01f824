/*
 * Handles taps on a placed character and its reaction to the level's request. Each trigger contact
 * compares the touched object with the frame held by the shared PlayerController; the first match
 * copies the requested face into `expression` and starts ChangeExpression, which waits, pops the
 * emoji bubble and swaps the sprite. From then on `control` shuts out further requests.
 */
#include "board/PlayerView.h"

#include <glm/glm.hpp>

#include "board/PlayerController.h"
#include "core/Controller.h"
#include "core/GlobalData.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr float kPlayerTapRemoveDelay = 0.2f;
constexpr float kExpressionDelay = 0.5f;
constexpr float kEmojiScale = 0.4f;
constexpr float kEmojiPopDuration = 0.8f;

}  // namespace

void PlayerView::OnStart() {
    if (auto* renderer = Object().GetComponent<platform::SpriteRenderer>()) {
        playerSprite = renderer->Self<platform::SpriteRenderer>();
        // The mirroring is decided once from the position at start, so the character must already
        // be in place by then.
        if (Object().Position().x > 0.0f) playerSprite->SetFlipX(true);
    } else {
        platform::Log::Line("PlayerView: \"" + Object().Name() + "\" has no sprite renderer");
    }
    expression = States::idle;
}

void PlayerView::OnPointerDown() {
    GlobalData::checkStory = true;
    GetEngine().GetScene().Destroy(Object(), kPlayerTapRemoveDelay);
}

void PlayerView::OnTriggerBegin(platform::GameObject& other) { tempgo = other.Self(); }

void PlayerView::OnTriggerEnd(platform::GameObject& /*other*/) { tempgo.Reset(); }

void PlayerView::OnTriggerStay(platform::GameObject& other) {
    // This callback repeats while the contact lasts, so the cheap exits come first: already
    // reacted, or no controller to ask.
    if (control || !Controller::self || !Controller::self->playerController) return;
    const PlayerController& request = *Controller::self->playerController;
    if (!request.wFrame || request.wFrame.Get() != &other) return;
    const int requested = static_cast<int>(request.charExpression);
    // Both enums number their faces alike, so happy (2) in the request becomes happy (2) here; a
    // number outside 0..4 leaves `expression` as it was.
    if (requested >= 0 && requested <= 4) expression = static_cast<States>(requested);
    StartSequence(ChangeExpression());
    // Without this the next contact callback would start a second sequence during the half-second
    // wait.
    control = true;
}

platform::Sequence PlayerView::ChangeExpression() {
    co_await platform::Wait(kExpressionDelay);
    const platform::AssetPath* face = nullptr;
    switch (expression) {
        case States::angry:
            ChangeEmoji(thunderShape);
            face = &angry;
            break;
        case States::confused:
            ChangeEmoji(questionShape);
            face = &confused;
            break;
        case States::happy:
            ChangeEmoji(heartShape);
            face = &happy;
            break;
        case States::sad:
            ChangeEmoji(heartBrokenShape);
            face = &sad;
            break;
        // Idle swaps the face without popping a bubble.
        case States::idle:
            face = &idle;
            break;
    }
    // The face path points into this component's own fields, and a character that found no
    // renderer at start skips the swap.
    if (face != nullptr && playerSprite) playerSprite->SetSprite(*face);
}

void PlayerView::ChangeEmoji(const platform::AssetPath& s) {
    if (!emoji) {
        platform::Log::Line("PlayerView: \"" + Object().Name() + "\" has no emoji bubble to show");
        return;
    }
    emoji->SetSprite(s);
    platform::GameObject& bubble = emoji->Object();
    // A pop still running would go on writing the scale, so it is stopped before the bubble
    // returns to zero and grows again.
    emojiPop_.Kill();
    bubble.SetLocalScale(glm::vec3(0.0f));
    bubble.SetActive(true);
    emojiPop_ = GetEngine()
                    .GetTweens()
                    .ScaleTo(bubble.Self(), kEmojiScale, kEmojiPopDuration)
                    .SetEase(platform::Ease::InOutElastic);
}

void PlayerView::Fields(platform::FieldList<PlayerView>& f) {
    f.Add("playerSprite", &PlayerView::playerSprite)
        .Add("angry", &PlayerView::angry)
        .Add("confused", &PlayerView::confused)
        .Add("happy", &PlayerView::happy)
        .Add("idle", &PlayerView::idle)
        .Add("sad", &PlayerView::sad)
        .Add("emoji", &PlayerView::emoji)
        .Add("expression", &PlayerView::expression)
        .Add("heartShape", &PlayerView::heartShape)
        .Add("heartBrokenShape", &PlayerView::heartBrokenShape)
        .Add("questionShape", &PlayerView::questionShape)
        .Add("thunderShape", &PlayerView::thunderShape)
        .Add("tempgo", &PlayerView::tempgo)
        .Add("control", &PlayerView::control)
        .Add("tap", &PlayerView::tap);
}

}  // namespace game
