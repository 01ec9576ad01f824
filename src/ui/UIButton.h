#pragma once

#include <any>
#include <string>

#include "platform/scene/Component.h"

namespace game {

// The handlers the pages' buttons are bound to. It keeps no state: each handler plays the click and
// hands the work to the part of the game that owns it. Buttons reach it by message ("Play",
// "Replay", "Home", "StartLevel" with an int).
class UIButton final : public platform::Component {
public:
    void Play();
    void Replay();
    void StartLevel(int number);
    void Home();

    void OnMessage(const std::string& name, const std::any& argument) override;

private:
    static void Click();
};

}  // namespace game
