#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// A snap list's layout as scene data: its items in order, one `padding.x` apart. The catalogue
// reads it to find where an item sits in the row.
class ScrollRectSnap final : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> items;
    glm::vec2 padding{0.0f, 0.0f};

    static void Fields(platform::FieldList<ScrollRectSnap>& f);
};

}  // namespace game
