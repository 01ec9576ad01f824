/*
 * Converts single animation keys to and from JSON. Loading demands a time and at least one
 * animated property, and refuses unknown members, so a misspelt name is reported instead of being
 * dropped. Saving leaves out unset properties, which keeps "not animated" distinct from a value of
 * zero.
 */
#include "platform/fx/AnimationKey.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace platform {

bool FieldTraits<AnimationKey>::Load(AnimationKey& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
    if (!j.is_object()) return fielddetail::Fail(error, "expected a key object, found " + fielddetail::Describe(j));
    AnimationKey key;
    bool hasTime = false;
    for (const auto& [name, value] : j.items()) {
        if (name == "time") {
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0)
                return fielddetail::Fail(error, "\"time\": expected seconds of 0 or more, found " + fielddetail::Describe(value));
            key.time = value.get<float>();
            hasTime = true;
        } else if (name == "scale" || name == "position") {
            // Parsed into a plain vector first, because the key's own members are optionals that
            // must stay empty unless the value loads.
            glm::vec3 v{0.0f};
            if (!FieldTraits<glm::vec3>::Load(v, value, ctx, error)) return fielddetail::Fail(error, "\"" + name + "\": " + error);
            (name == "scale" ? key.scale : key.position) = v;
        } else if (name == "alpha") {
            if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0)
                return fielddetail::Fail(error, "\"alpha\": expected a number from 0 to 1, found " + fielddetail::Describe(value));
            key.alpha = value.get<float>();
        } else {
            return fielddetail::Fail(error, "unknown key member \"" + name + "\" (time, scale, position, alpha)");
        }
    }
    if (!hasTime) return fielddetail::Fail(error, "the key has no \"time\"");
    // A key with only a time would affect no property, so it is refused.
    if (!key.scale && !key.position && !key.alpha)
        return fielddetail::Fail(error, "the key sets none of scale, position, alpha");
    // Reached only when every check has passed; on failure `out` keeps its old value.
    out = key;
    return true;
}

// Builds a fresh object, so nothing already in `out` survives.
void FieldTraits<AnimationKey>::Save(const AnimationKey& v, nlohmann::json& out) {
    nlohmann::json j = {{"time", v.time}};
    if (v.scale) FieldTraits<glm::vec3>::Save(*v.scale, j["scale"]);
    if (v.position) FieldTraits<glm::vec3>::Save(*v.position, j["position"]);
    if (v.alpha) j["alpha"] = *v.alpha;
    out = std::move(j);
}

}  // namespace platform
