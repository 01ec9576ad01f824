#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"

namespace game {

// The menu page: resets the play flags, brings the sound icon and the coin counter up to date,
// and pops the settings panel open and shut.
class UIMenu final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIMenu> Instance;

    platform::Ref<platform::GameObject> settingsMoreButton;
    platform::Ref<platform::GameObject> settingspanel;
    // The dim behind the open settings panel; it takes the presses beside the panel and closes it.
    platform::Ref<platform::GameObject> settingsBackdrop;
    platform::Ref<platform::GameObject> playButton;

    // A second press of the settings button closes the panel.
    void OpenSettingsButton();
    // Shrinks the panel to nothing; it stays active.
    void CloseSettingsButton();
    void Back();
    void ShowHome() {}
    void HideHome() {}
    bool IsSettingsOpen() const { return control; }

    void OnCreate() override;
    void OnStart() override;

    // Answers "OnUIDisabling" at once; the other operations can be bound by name
    // ("AnimateButton" included, for the page's own animations).
    static void Fields(platform::FieldList<UIMenu>& f);

private:
    void AnimateButton();
    platform::Sequence PulseRest();

    bool control = false;  // the settings panel counts as open
};

}  // namespace game
