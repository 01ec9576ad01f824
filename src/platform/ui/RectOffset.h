#pragma once

#include "platform/data/FieldList.h"

namespace platform {

// Inner margins of a layout, in pixels. Written in data files as [left, right, top, bottom].
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const RectOffset&) const = default;
};

template <>
struct FieldTraits<RectOffset> {
    static bool Load(RectOffset& out, const nlohmann::json& j, LoadContext&, std::string& error) {
        float v[4];
        if (!fielddetail::LoadFloats(j, v, 4, error)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static void Save(const RectOffset& v, nlohmann::json& out) {
        const float values[4] = {v.left, v.right, v.top, v.bottom};
        fielddetail::SaveFloats(values, 4, out);
    }
    static RectOffset Copy(const RectOffset& v, const CopyMap&) { return v; }
};

}  // namespace platform
