/*
 * Registers the sound button's component as the shared instance on creation, so that a static call
 * can switch its icon without holding a reference to it.
 */
#include "audio/UISound.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void UISound::OnCreate() { Instance.Register(*this); }

void UISound::UpdateSoundIcon(bool isSound) {
    UISound* shown = Instance.Get();
    if (shown == nullptr) return;
    // An unset image costs a log line naming the object, and the icon stays as it was.
    if (!shown->soundImage) {
        platform::Log::Line("UISound on \"" + shown->Object().Name() + "\": no soundImage set; icon not changed");
        return;
    }
    shown->soundImage->sprite = isSound ? shown->soundOnSprite : shown->soundOffSprite;
}

void UISound::Fields(platform::FieldList<UISound>& f) {
    f.Add("soundOnSprite", &UISound::soundOnSprite)
        .Add("soundOffSprite", &UISound::soundOffSprite)
        .Add("soundImage", &UISound::soundImage);
}

}  // namespace game
