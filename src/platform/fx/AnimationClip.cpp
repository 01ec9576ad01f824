/*
 * Loads keyframe clips from JSON, writes them back, and samples them at a moment in time. Load
 * rejects clips whose keys are out of order or run past the duration, so sampling can walk the
 * keys once without sorting. Sample searches separately for scale, position and alpha, because
 * different keys may set each of them.
 */
#include "platform/fx/AnimationClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Finds the nearest keys around the time that set this property, skipping those that don't, and
// blends between them. With scales keyed at 0 and 0.5, time 0.2 gives t = 0.4, 40% of the way to
// the second. Relies on the keys being in time order.
template <class V>
std::optional<V> Track(const std::vector<AnimationKey>& keys, std::optional<V> AnimationKey::*property, float time) {
    const AnimationKey* before = nullptr;  // the last key at or before `time`
    const AnimationKey* after = nullptr;   // the first key past it
    for (const AnimationKey& key : keys) {
        if (!(key.*property)) continue;
        if (key.time <= time) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (before == nullptr && after == nullptr) return std::nullopt;
    if (before == nullptr) return *(after->*property);
    if (after == nullptr) return *(before->*property);
    // The divisor is above zero, since before->time <= time < after->time. When keys share a time,
    // the last of them becomes `before`, so the value jumps there.
    const float t = (time - before->time) / (after->time - before->time);
    const V& a = *(before->*property);
    const V& b = *(after->*property);
    return a + (b - a) * t;
}

// std::to_string writes six decimals, so 0.250000 is shortened to 0.25 and 2.000000 to 2.
std::string Number(float v) {
    std::string text = std::to_string(v);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

AnimationClip::Pose AnimationClip::Sample(float time) const {
    return {Track(keys, &AnimationKey::scale, time), Track(keys, &AnimationKey::position, time),
            Track(keys, &AnimationKey::alpha, time)};
}

// Fills a local clip and moves it out at the end, so a failed load leaves `out` untouched. Checks
// that span members wait until after the loop, whatever order the members come in.
bool FieldTraits<AnimationClip>::Load(AnimationClip& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
    if (!j.is_object()) return fielddetail::Fail(error, "expected a clip object, found " + fielddetail::Describe(j));
    AnimationClip clip;
    bool hasDuration = false;
    bool hasKeys = false;
    for (const auto& [name, value] : j.items()) {
        if (name == "trigger") {
            if (!value.is_string() || value.get<std::string>().empty())
                return fielddetail::Fail(error, "\"trigger\": expected a trigger name, found " + fielddetail::Describe(value));
            clip.trigger = value.get<std::string>();
        } else if (name == "duration") {
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0)
                return fielddetail::Fail(error, "\"duration\": expected seconds of 0 or more, found " + fielddetail::Describe(value));
            clip.duration = value.get<float>();
            hasDuration = true;
        } else if (name == "keys") {
            // An error that already opens with an index in brackets is joined straight on, as in
            // "keys"[2]; others get a colon.
            if (!FieldTraits<std::vector<AnimationKey>>::Load(clip.keys, value, ctx, error))
                return fielddetail::Fail(error, "\"keys\"" + std::string(error.starts_with("[") ? "" : ": ") + error);
            hasKeys = true;
        } else {
            return fielddetail::Fail(error, "unknown clip member \"" + name + "\" (trigger, duration, keys)");
        }
    }
    if (clip.trigger.empty()) return fielddetail::Fail(error, "the clip has no \"trigger\"");
    if (!hasKeys || clip.keys.empty()) return fielddetail::Fail(error, "the clip \"" + clip.trigger + "\" has no keys");
    for (size_t i = 1; i < clip.keys.size(); ++i)
        if (clip.keys[i].time < clip.keys[i - 1].time)
            return fielddetail::Fail(error, "\"keys\"[" + std::to_string(i) + "]: time " + Number(clip.keys[i].time) +
                                                " comes before the previous key's " + Number(clip.keys[i - 1].time));
    // Runs after the order check, which makes the last key the latest one. For the same reason the
    // next test needs only that key.
    if (!hasDuration) clip.duration = clip.keys.back().time;
    if (clip.keys.back().time > clip.duration)
        return fielddetail::Fail(error, "\"keys\"[" + std::to_string(clip.keys.size() - 1) + "]: time " +
                                            Number(clip.keys.back().time) + " is past the clip's duration " +
                                            Number(clip.duration));
    out = std::move(clip);
    return true;
}

void FieldTraits<AnimationClip>::Save(const AnimationClip& v, nlohmann::json& out) {
    out = {{"trigger", v.trigger}, {"duration", v.duration}};
    FieldTraits<std::vector<AnimationKey>>::Save(v.keys, out["keys"]);
}

}  // namespace platform
