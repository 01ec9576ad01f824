#pragma once

#include <vector>

#include "platform/data/FieldList.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"

namespace game {

// The templates that dropped pieces become. A piece is placed as the template whose object name
// equals the piece's name, so names must match exactly (case included) and should not repeat.
class ImageList final : public platform::Component {
public:
    platform::AssetPath defaultSprite;
    std::vector<platform::TemplateRef> objects;     // props
    std::vector<platform::TemplateRef> characters;  // characters

    static void Fields(platform::FieldList<ImageList>& f) {
        f.Add("defaultSprite", &ImageList::defaultSprite)
            .Add("objects", &ImageList::objects)
            .Add("characters", &ImageList::characters);
    }
};

}  // namespace game
