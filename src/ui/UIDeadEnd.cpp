/*
 * Pops a message box up from nothing and sets the replay button pulsing, both tied to the level
 * object they were shown for. Show keeps that level in level_, and OnUpdate calls Hide once the
 * reference is empty while the box is still up. Hide ends the tween, the box and the pulse
 * together.
 */
#include "ui/UIDeadEnd.h"

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

void UIDeadEnd::OnEnable() { Instance.Register(*this); }

void UIDeadEnd::OnUpdate() {
    // A replay that does not reload the scene still starts from a board with nothing to say.
    if (Shown() && !level_) Hide();
}

void UIDeadEnd::Show(const std::string& words, const platform::Ref<platform::GameObject>& level) {
    level_ = level;
    if (text) text->text = words;
    if (!message) {
        platform::Log::Line("UIDeadEnd: no message box to show \"" + words + "\" in");
    } else {
        platform::GameObject& box = *message;
        // A second Show may come while the last pop still runs; ending that one first keeps two
        // tweens from driving the same scale.
        pop_.Kill();
        box.SetLocalScale(glm::vec3(0.0f));
        box.SetActive(true);
        pop_ = GetEngine().GetTweens().ScaleTo(box.Self(), 1.0f, kPopSeconds).SetEase(platform::Ease::OutBack);
    }
    if (replayPulse) replayPulse->Play();
}

void UIDeadEnd::Hide() {
    pop_.Kill();
    if (message) message->SetActive(false);
    if (replayPulse) replayPulse->Stop();
    level_.Reset();
}

bool UIDeadEnd::Shown() const { return message && message->ActiveSelf(); }

void UIDeadEnd::Fields(platform::FieldList<UIDeadEnd>& f) {
    f.Add("message", &UIDeadEnd::message).Add("text", &UIDeadEnd::text).Add("replayPulse", &UIDeadEnd::replayPulse);
}

}  // namespace game
