#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// A word the scene data puts on an object so that helpers can pick out objects of one kind
// among their siblings (GameBehaviour::FindGameObjectsWithTagInChild). Compared exactly.
class Tag final : public platform::Component {
public:
    std::string tag;

    static void Fields(platform::FieldList<Tag>& f);
};

}  // namespace game
