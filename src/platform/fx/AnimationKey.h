#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/data/FieldList.h"

namespace platform {

// One moment of an animation clip. A key sets any of the local scale, the local position and
// the alpha of the object's tintable parts; a property no key sets is left alone.
struct AnimationKey {
    float time = 0.0f;  // seconds from the clip's start
    std::optional<glm::vec3> scale;
    std::optional<glm::vec3> position;
    std::optional<float> alpha;

    bool operator==(const AnimationKey&) const = default;
};

// {"time": 0.25, "scale": [1, 1, 1], "position": [0, 2, 0], "alpha": 0.5}
template <>
struct FieldTraits<AnimationKey> {
    static bool Load(AnimationKey& out, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static void Save(const AnimationKey& v, nlohmann::json& out);
    static AnimationKey Copy(const AnimationKey& v, const CopyMap&) { return v; }
};

}  // namespace platform
