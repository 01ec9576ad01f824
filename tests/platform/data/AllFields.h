/*
 * Gives the loader tests one component whose fields cover the value kinds they load: plain values,
 * vectors, a colour, a list, references, a template and an asset path. Fields ties each member to
 * the key that data files use.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Marker.h"
#include "platform/data/FieldList.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace loadertest {

// One field of every kind a data file can fill in.
class AllFields final : public platform::Component {
public:
    // The initial values are what a member keeps when a data file leaves its key out.
    float speed = 0.0f;
    int count = 0;
    bool flag = false;
    std::string label;
    glm::vec2 offset{0.0f};
    glm::vec3 size{0.0f};
    platform::Color tint;
    std::vector<float> steps;
    platform::Ref<platform::GameObject> target;
    // Needs a Marker on the object the path leads to; an object without one is a load error.
    platform::Ref<Marker> marker;
    platform::TemplateRef spawn;
    platform::AssetPath text;

    // The keys also appear in the loader's error lines, which BadDataTest.cpp compares word for
    // word, so renaming one breaks fixtures and expected texts alike.
    static void Fields(platform::FieldList<AllFields>& f) {
        f.Add("speed", &AllFields::speed)
            .Add("count", &AllFields::count)
            .Add("flag", &AllFields::flag)
            .Add("label", &AllFields::label)
            .Add("offset", &AllFields::offset)
            .Add("size", &AllFields::size)
            .Add("tint", &AllFields::tint)
            .Add("steps", &AllFields::steps)
            .Add("target", &AllFields::target)
            .Add("marker", &AllFields::marker)
            .Add("spawn", &AllFields::spawn)
            .Add("text", &AllFields::text);
    }
};

}  // namespace loadertest
