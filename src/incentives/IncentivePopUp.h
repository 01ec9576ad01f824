#pragma once

#include <functional>
#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The popup that announces a gift or offers coins: a message box with one line and one button,
// and a coin box, one at a time over a dimming panel. Lives on an object that stays active; its
// canvas is switched on only while it is up. The C key opens the coin box.
class IncentivePopUp final : public platform::Component {
public:
    using Callback = std::function<void(bool)>;

    static inline platform::InstanceSlot<IncentivePopUp> Instance;

    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Image> panel;
    platform::Ref<platform::GameObject> popUpBox;
    platform::Ref<platform::GameObject> coinPopUpBox;
    platform::Ref<platform::Text> buttonTextValue;
    platform::Ref<platform::Text> details;
    platform::Ref<platform::GameObject> characterHolder;
    platform::Ref<platform::Image> characterImage;
    platform::Ref<platform::GameObject> watchAd;
    platform::Ref<platform::GameObject> showedCharacter;
    bool isOpen = false;

    // An empty button caption keeps the caption the button had.
    void Open(const std::string& detailsText, const std::string& buttonText, bool isToActiveCharacterHolder,
              Callback isButtonClicked);
    void OpenCoinPopUp();
    void ActiveCharacterHolder();
    void ButtonAction();
    void Cancel(bool isCoinPopUp);
    void Close(Callback isClicked);
    bool IsOpen() const { return isOpen; }

    void OnCreate() override;
    void OnUpdate() override;

    // Button bindings: "ButtonAction"; "Cancel" with "coin" for the coin box (any other text or
    // none: the message box).
    static void Fields(platform::FieldList<IncentivePopUp>& f);

private:
    platform::Sequence Opening(platform::Ref<platform::GameObject> box, platform::Ref<platform::GameObject> other);
    platform::Sequence Closing(platform::Ref<platform::GameObject> box, Callback callback);
    void SetCanvasActive(bool active);

    Callback isSubmitClicked_;
};

}  // namespace game
