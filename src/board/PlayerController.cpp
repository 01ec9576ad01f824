/*
 * Keeps one expression request at a time: CatchEX overwrites both the frame and the face, and
 * PlayerView compares them during its trigger contacts.
 */
#include "board/PlayerController.h"

#include "platform/data/FieldList.h"

namespace game {

void PlayerController::CatchEX(platform::GameObject& go, EX state) {
    wFrame = go.Self();
    charExpression = state;
}

void PlayerController::Fields(platform::FieldList<PlayerController>& f) {
    f.Add("charExpression", &PlayerController::charExpression)
        .Add("goList", &PlayerController::goList)
        .Add("wFrame", &PlayerController::wFrame);
}

}  // namespace game
