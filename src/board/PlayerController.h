#pragma once

#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// Holds the level's expression request: the characters standing in `wFrame` show
// `charExpression` (each reacts once, see PlayerView).
class PlayerController final : public platform::Component {
public:
    enum class EX { angry = 0, confused = 1, happy = 2, idle = 3, sad = 4 };

    EX charExpression = EX::angry;
    std::vector<platform::Ref<platform::GameObject>> goList;
    platform::Ref<platform::GameObject> wFrame;

    void CatchEX(platform::GameObject& go, EX state);

    static void Fields(platform::FieldList<PlayerController>& f);
};

}  // namespace game
