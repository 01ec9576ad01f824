#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PopUp.h"

namespace popuptest {

using game::PopUp;
using platform::GameObject;

// A popup as the game scene has it: the component on an object that stays active, its canvas
// (backdrop, box with the message and two buttons, revive box) under it.
class PopUpTest : public ::testing::Test {
protected:
    PopUpTest() {
        game::RegisterAllComponents(engine.Registry());
        platform::Scene& scene = engine.GetScene();
        GameObject& host = scene.CreateObject("Popup");
        host.SetActive(false);  // as a scene load does: the fields are set before the popup is created
        GameObject& canvasObject = scene.CreateObject("PopupCanvas", &host);
        canvasObject.AddComponent<platform::RectTransform>();
        auto& canvas = canvasObject.AddComponent<platform::Canvas>();
        backdrop = &Ui(canvasObject, "Backdrop").AddComponent<platform::Image>();
        backdrop->SetColor({0, 0, 0, 0});
        box = &Ui(canvasObject, "Box");
        revive = &Ui(canvasObject, "Revive");
        revive->SetActive(false);
        submit = &Ui(*box, "Submit");
        cancel = &Ui(*box, "Cancel");
        popup = &host.AddComponent<PopUp>();
        popup->canvas = canvas.Self<platform::Canvas>();
        popup->panel = backdrop->Self<platform::Image>();
        popup->popUpBox = box->Self();
        popup->revivePopUp = revive->Self();
        popup->submit = submit->Self();
        popup->cancel = cancel->Self();
        popup->submitTextValue = Ui(*submit, "Label").AddComponent<platform::Text>().Self<platform::Text>();
        popup->cancelTextValue = Ui(*cancel, "Label").AddComponent<platform::Text>().Self<platform::Text>();
        popup->details = Ui(*box, "Details").AddComponent<platform::Text>().Self<platform::Text>();
        canvasObject_ = &canvasObject;
        host.SetActive(true);
        engine.RunFrame();  // created (the canvas goes off) and a frame delta of 1/60 s in force
    }

    GameObject& Ui(GameObject& parent, const std::string& name) {
        GameObject& o = engine.GetScene().CreateObject(name, &parent);
        o.AddComponent<platform::RectTransform>();
        return o;
    }
    bool CanvasOn() const { return canvasObject_->ActiveSelf(); }
    void OpenExitQuestion(bool withoutAnimation = false) {
        popup->Open("ignored", "ARE YOU SURE YOU WANT TO EXIT??", "YES", "NO", withoutAnimation,
                    [this](bool v) { calls.push_back(std::string("submit ") + (v ? "true" : "false") + Stage()); },
                    [this](bool v) { calls.push_back(std::string("cancel ") + (v ? "true" : "false") + Stage()); });
    }
    // Where the popup is when a callback runs.
    std::string Stage() const { return CanvasOn() ? " while up" : " after closing"; }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    PopUp* popup = nullptr;
    platform::Image* backdrop = nullptr;
    GameObject* box = nullptr;
    GameObject* revive = nullptr;
    GameObject* submit = nullptr;
    GameObject* cancel = nullptr;
    GameObject* canvasObject_ = nullptr;
    std::vector<std::string> calls;
};

}  // namespace popuptest
