/*
 * Reads and writes field values as JSON. The helpers in fielddetail do the JSON work for the
 * templates in FieldList.h, and the FieldTraits bodies after them cover the types with a fixed
 * form, using the same helpers. Loading checks the kind of the value first; bad data puts a
 * message in `error` and returns false, and an enclosing list or record then puts its index or key
 * in front of that message. Object, template and asset names are looked up through the
 * LoadContext, so it must be able to resolve them while fields load.
 */
#include <nlohmann/json.hpp>

#include "platform/data/FieldList.h"

// The JSON side of the field types declared in FieldList.h.

namespace platform {

namespace fielddetail {

// Returns false so that a loader can set the message and give up in one return statement.
bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

namespace {

constexpr size_t kDescribed = 40;

// Indent -1 keeps the text on one line. The replace handler matters because callers cut strings at
// a byte count, which can split a UTF-8 character; the default handler would throw on that.
std::string Compact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends `value` as compact JSON, stopping soon after `out` passes `limit`: a huge or deeply
// nested value is never printed whole (each step inward adds a character, so the recursion
// goes at most `limit` deep).
void AppendShort(const nlohmann::json& value, std::string& out, size_t limit) {
    if (out.size() > limit) return;
    if (value.is_object() || value.is_array()) {
        const bool object = value.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            // Keeping one byte more than the limit is enough to push `out` past it, so Describe
            // still sees that a long key was cut, while a huge key is never copied whole.
            if (object) out += Compact(nlohmann::json(it.key().substr(0, limit + 1))) + ':';
            AppendShort(*it, out, limit);
        }
        out += object ? '}' : ']';
    } else if (value.is_string()) {
        out += Compact(nlohmann::json(value.get_ref<const std::string&>().substr(0, limit + 1)));
    } else {
        out += Compact(value);
    }
}

}  // namespace

std::string Describe(const nlohmann::json& value) {
    std::string text;
    AppendShort(value, text, kDescribed);
    if (text.size() > kDescribed) {
        // Leaves room for the three dots: a text of 60 bytes is cut to 37, plus "..." makes 40.
        // Moving back off a continuation byte can only make the result shorter.
        size_t cut = kDescribed - 3;
        // Never end in the middle of a UTF-8 character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0u) == 0x80u) --cut;
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// Needs exactly `count` numbers, and `out` must have room for them. A wrong element is noticed
// only when the loop reaches it, so the earlier ones are already written by then; the loaders
// below therefore pass a local array and assign the field after success.
bool LoadFloats(const nlohmann::json& value, float* out, int count, std::string& error) {
    if (!value.is_array() || value.size() != static_cast<size_t>(count))
        return Fail(error, "expected an array of " + std::to_string(count) + " numbers, found " + Describe(value));
    for (int i = 0; i < count; ++i) {
        if (!value[static_cast<size_t>(i)].is_number())
            return Fail(error, "expected an array of " + std::to_string(count) + " numbers, found " + Describe(value));
        out[i] = value[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

bool LoadWhole(const nlohmann::json& value, long long& out, std::string& error) {
    if (!value.is_number()) return Fail(error, "expected a number, found " + Describe(value));
    // The test is on how the number was parsed, not on its value: 3.0 is a floating-point number
    // in JSON and is refused although it is whole.
    if (!value.is_number_integer() && !value.is_number_unsigned())
        return Fail(error, "expected a whole number, found " + value.dump());
    out = value.get<long long>();
    return true;
}

bool LoadUnsigned(const nlohmann::json& value, unsigned long long& out, std::string& error) {
    if (!value.is_number()) return Fail(error, "expected a number, found " + Describe(value));
    if (!value.is_number_integer() && !value.is_number_unsigned())
        return Fail(error, "expected a whole number, found " + value.dump());
    out = value.get<unsigned long long>();
    return true;
}

// Whole numbers are accepted too, so 2 loads as 2.0.
bool LoadReal(const nlohmann::json& value, double& out, std::string& error) {
    if (!value.is_number()) return Fail(error, "expected a number, found " + Describe(value));
    out = value.get<double>();
    return true;
}

bool LoadEnumValue(const nlohmann::json& value, int& out, std::string& error) {
    if (!value.is_number_integer()) return Fail(error, "expected a whole number, found " + Describe(value));
    out = value.get<int>();
    return true;
}

void SaveWhole(long long value, nlohmann::json& out) { out = value; }
void SaveUnsigned(unsigned long long value, nlohmann::json& out) { out = value; }
void SaveReal(double value, nlohmann::json& out) { out = value; }

void SaveFloats(const float* values, int count, nlohmann::json& out) {
    out = nlohmann::json::array();
    // JSON numbers are stored as double, so a float shows its widened value: 0.1f is written as
    // 0.10000000149011612.
    for (int i = 0; i < count; ++i) out.push_back(values[i]);
}

void SaveNull(nlohmann::json& out) { out = nullptr; }

bool LoadObject(const nlohmann::json& value, LoadContext& ctx, Ref<GameObject>& object, std::string& path,
                std::string& error) {
    if (!FieldTraits<Ref<GameObject>>::Load(object, value, ctx, error)) return false;
    // A non-empty object means the value was a string, so get cannot throw here. For null, `path`
    // keeps what it held; the caller needs it only to name the object in an error.
    if (object) path = value.get<std::string>();
    return true;
}

bool ArraySize(const nlohmann::json& value, size_t& size, std::string& error) {
    if (!value.is_array()) return Fail(error, "expected an array, found " + Describe(value));
    size = value.size();
    return true;
}

// The index is not checked; callers stay below the size that ArraySize gave them.
const nlohmann::json& Element(const nlohmann::json& array, size_t index) { return array[index]; }

void MakeArray(nlohmann::json& out) { out = nlohmann::json::array(); }

// Adds a null placeholder and hands it out to be filled. Fill it before the next Append, which may
// move the elements and leave the reference dangling.
nlohmann::json& Append(nlohmann::json& array) {
    array.push_back(nullptr);
    return array.back();
}

bool ObjectKeys(const nlohmann::json& value, std::vector<std::string>& keys, std::string& error) {
    if (!value.is_object()) return Fail(error, "expected an object, found " + Describe(value));
    keys.clear();
    for (const auto& [key, member] : value.items()) keys.push_back(key);
    return true;
}

// Throws when the key is absent, so pass keys that ObjectKeys returned for the same object.
const nlohmann::json& Member(const nlohmann::json& object, const std::string& key) { return object.at(key); }

void MakeObject(nlohmann::json& out) { out = nlohmann::json::object(); }

// Creates the member as null if it is new; the caller saves its value into the returned reference.
nlohmann::json& AddMember(nlohmann::json& object, const std::string& key) { return object[key]; }

}  // namespace fielddetail

// Strict about the kind: 0, 1 and "true" are all refused.
bool FieldTraits<bool>::Load(bool& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    if (!j.is_boolean()) return fielddetail::Fail(error, "expected true or false, found " + fielddetail::Describe(j));
    out = j.get<bool>();
    return true;
}

void FieldTraits<bool>::Save(const bool& v, nlohmann::json& out) { out = v; }

bool FieldTraits<std::string>::Load(std::string& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    if (!j.is_string()) return fielddetail::Fail(error, "expected a string, found " + fielddetail::Describe(j));
    out = j.get<std::string>();
    return true;
}

void FieldTraits<std::string>::Save(const std::string& v, nlohmann::json& out) { out = v; }

bool FieldTraits<glm::vec2>::Load(glm::vec2& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    float v[2];
    if (!fielddetail::LoadFloats(j, v, 2, error)) return false;
    out = {v[0], v[1]};
    return true;
}

void FieldTraits<glm::vec2>::Save(const glm::vec2& v, nlohmann::json& out) { out = {v.x, v.y}; }

bool FieldTraits<glm::vec3>::Load(glm::vec3& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    float v[3];
    // The short form sets z to 0, and Save writes three numbers in either case: [3, 4] loads as
    // (3, 4, 0) and is saved as [3, 4, 0].
    if (j.is_array() && j.size() == 2) {
        if (!fielddetail::LoadFloats(j, v, 2, error)) return false;
        out = {v[0], v[1], 0.0f};
        return true;
    }
    if (!fielddetail::LoadFloats(j, v, 3, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

void FieldTraits<glm::vec3>::Save(const glm::vec3& v, nlohmann::json& out) { out = {v.x, v.y, v.z}; }

namespace {

// Returns -1 for anything but a hex digit; the colour loader relies on that to reject a bad
// string.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool FieldTraits<Color>::Load(Color& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    const std::string expected = "expected a colour ([r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\"), found ";
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The length is tested first, so s[0] exists, and what follows the '#' is exactly three or
        // four pairs of digits.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return fielddetail::Fail(error, expected + fielddetail::Describe(j));
        // Alpha starts at 1, so a colour given without it is opaque.
        float channels[4] = {1, 1, 1, 1};
        // Pair i sits at positions 1 + 2i and 2 + 2i. For "#FF8000" i runs from 0 to 2 and gives
        // 255/255 = 1, 128/255 = about 0.502 and 0.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            const int hi = HexDigit(s[1 + i * 2]);
            const int lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return fielddetail::Fail(error, expected + fielddetail::Describe(j));
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return fielddetail::Fail(error, expected + fielddetail::Describe(j));
    // The size already fits, so this fails only on an element that is not a number. Its message is
    // replaced by the one that lists every accepted form.
    if (!fielddetail::LoadFloats(j, v, static_cast<int>(j.size()), error))
        return fielddetail::Fail(error, expected + fielddetail::Describe(j));
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Writes four numbers whatever form was loaded, so a colour read from "#RRGGBB" comes back as an
// array with its alpha.
void FieldTraits<Color>::Save(const Color& v, nlohmann::json& out) { out = {v.r, v.g, v.b, v.a}; }

bool FieldTraits<Ref<GameObject>>::Load(Ref<GameObject>& out, const nlohmann::json& j, LoadContext& ctx,
                                        std::string& error) {
    // Null is the one way to say "no object"; an empty string is still a path and goes to
    // ResolveObject.
    if (j.is_null()) {
        out.Reset();
        return true;
    }
    if (!j.is_string()) return fielddetail::Fail(error, "expected an object path, found " + fielddetail::Describe(j));
    GameObject* target = ctx.ResolveObject(j.get<std::string>());
    if (target == nullptr) return fielddetail::Fail(error, "no object at the path \"" + j.get<std::string>() + "\"");
    out = target->Self();
    return true;
}

void FieldTraits<Ref<GameObject>>::Save(const Ref<GameObject>& v, nlohmann::json& out) {
    if (!v) {
        out = nullptr;
        return;
    }
    std::string path = v->Name();
    // Walks up to the topmost ancestor and puts each name in front, that ancestor's included: "2"
    // under "Frame1" under "Root" becomes "Root/Frame1/2".
    for (const GameObject* p = v->Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    out = path;
}

bool FieldTraits<TemplateRef>::Load(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) return fielddetail::Fail(error, "expected a template name, found " + fielddetail::Describe(j));
    out = ctx.ResolveTemplate(j.get<std::string>());
    // An empty reference from the context means the name is unknown. `out` has already been
    // overwritten at this point, so a failed load leaves it empty.
    if (!out) return fielddetail::Fail(error, "no template named \"" + j.get<std::string>() + "\"");
    return true;
}

void FieldTraits<TemplateRef>::Save(const TemplateRef& v, nlohmann::json& out) {
    if (!v) {
        out = nullptr;
        return;
    }
    out = v.Name();
}

bool FieldTraits<AssetPath>::Load(AssetPath& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
    if (!j.is_string()) return fielddetail::Fail(error, "expected an asset path, found " + fielddetail::Describe(j));
    const std::string path = j.get<std::string>();
    // The empty string means no asset and skips the existence check. Null is refused above, unlike
    // for object and template references.
    if (!path.empty() && !ctx.AssetExists(path)) return fielddetail::Fail(error, "no asset at \"" + path + "\"");
    out.path = path;
    return true;
}

void FieldTraits<AssetPath>::Save(const AssetPath& v, nlohmann::json& out) { out = v.path; }

}  // namespace platform
