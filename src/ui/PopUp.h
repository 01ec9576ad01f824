#pragma once

#include <any>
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

// The game's one modal message box: a dimmed backdrop and a box with a message and up to two
// buttons. It zooms in, waits for a button, zooms out and then tells the caller which button
// closed it. Lives on an object that stays active; its canvas is switched on only while it is up.
class PopUp final : public platform::Component {
public:
    using Callback = std::function<void(bool)>;

    static inline platform::InstanceSlot<PopUp> Instance;

    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Image> panel;
    platform::Ref<platform::GameObject> popUpBox;
    platform::Ref<platform::GameObject> revivePopUp;
    platform::Ref<platform::Image> reviveSliceImage;
    platform::Ref<platform::GameObject> submit;
    platform::Ref<platform::GameObject> cancel;
    platform::Ref<platform::Text> submitTextValue;
    platform::Ref<platform::Text> cancelTextValue;
    platform::Ref<platform::Text> details;

    // `title` is accepted and not shown. An empty button text hides that button.
    void Open(const std::string& title, const std::string& detailsText, const std::string& submitText,
              const std::string& cancelText, bool withoutAnimation, Callback onSubmit, Callback onCancel);
    void OpenRevivePopUp(Callback onSubmit, Callback onCancel);
    // Closes whichever box is up, then calls `isClicked(true)` if given.
    void Close(Callback isClicked);
    bool IsOpen() const { return isOpen_; }
    void Submit();
    void Cancel();

    void OnCreate() override;

    // Button bindings: "Submit", "Cancel".
    static void Fields(platform::FieldList<PopUp>& f);

private:
    platform::Sequence Opening();
    platform::Sequence Closing(Callback isClicked);
    void FadePanel(float alpha);
    void SetCanvasActive(bool active);

    bool isOpen_ = false;
    bool cancelAnimation_ = false;
    Callback isSubmitClicked_;
    Callback isCancelClicked_;
};

}  // namespace game
