#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace game {

// Shows the sound button's on or off icon.
class UISound : public platform::Component {
public:
    static inline platform::InstanceSlot<UISound> Instance;

    platform::AssetPath soundOnSprite;
    platform::AssetPath soundOffSprite;
    platform::Ref<platform::Image> soundImage;

    void OnCreate() override;

    // Scenes without a sound button have no instance; then nothing happens.
    static void UpdateSoundIcon(bool isSound);

    static void Fields(platform::FieldList<UISound>& f);
};

}  // namespace game
