#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/FieldList.h"
#include "platform/fx/AnimationKey.h"

namespace platform {

// Keyframes an Animator plays when its trigger is set. Each property is interpolated linearly
// between the keys that set it, and holds its first and last keyed values outside them.
struct AnimationClip {
    // What a clip sets at one time; unset properties are not animated by the clip.
    struct Pose {
        std::optional<glm::vec3> scale;
        std::optional<glm::vec3> position;
        std::optional<float> alpha;
    };

    std::string trigger;
    float duration = 0.0f;           // seconds; loading defaults it to the last key's time
    std::vector<AnimationKey> keys;  // in time order, all within the duration

    Pose Sample(float time) const;

    bool operator==(const AnimationClip&) const = default;
};

// {"trigger": "open", "duration": 0.5, "keys": [{"time": 0, "scale": [0, 0, 1]}, ...]}
template <>
struct FieldTraits<AnimationClip> {
    static bool Load(AnimationClip& out, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static void Save(const AnimationClip& v, nlohmann::json& out);
    static AnimationClip Copy(const AnimationClip& v, const CopyMap&) { return v; }
};

}  // namespace platform
