#include "platform/data/ComponentRegistry.h"

#include <cstdio>

#include "platform/log/Log.h"

namespace platform {

const FieldBase* ComponentType::FindField(const std::string& fieldName) const {
    for (const auto& f : fields)
        if (f->Name() == fieldName) return f.get();
    return nullptr;
}

void ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    if (byName_.count(type->name) != 0) {
        Log::Line("Component type \"" + type->name + "\" is registered twice; the first registration stays");
        return;
    }
    byType_[type->type] = type.get();
    byName_[type->name] = std::move(type);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(const Component& component) const {
    auto it = byType_.find(std::type_index(typeid(component)));
    return it == byType_.end() ? nullptr : it->second;
}

nlohmann::json ComponentRegistry::Dump(const Component& component) const {
    nlohmann::json out = nlohmann::json::object();
    const ComponentType* type = Find(component);
    if (type == nullptr) return out;
    out["type"] = type->name;
    for (const auto& f : type->fields) out[f->Name()] = f->Save(component);
    return out;
}

namespace fielddetail {

bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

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

}  // namespace fielddetail

bool FieldTraits<bool>::Load(bool& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    if (!j.is_boolean()) return fielddetail::Fail(error, "expected true or false, found " + fielddetail::Describe(j));
    out = j.get<bool>();
    return true;
}

bool FieldTraits<std::string>::Load(std::string& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    if (!j.is_string()) return fielddetail::Fail(error, "expected a string, found " + fielddetail::Describe(j));
    out = j.get<std::string>();
    return true;
}

bool FieldTraits<glm::vec2>::Load(glm::vec2& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    float v[2];
    if (!fielddetail::LoadFloats(j, v, 2, error)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldTraits<glm::vec3>::Load(glm::vec3& out, const nlohmann::json& j, LoadContext&, std::string& error) {
    float v[3];
    if (j.is_array() && j.size() == 2) {
        if (!fielddetail::LoadFloats(j, v, 2, error)) return false;
        out = {v[0], v[1], 0.0f};
        return true;
    }
    if (!fielddetail::LoadFloats(j, v, 3, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

namespace {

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
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return fielddetail::Fail(error, expected + fielddetail::Describe(j));
        float channels[4] = {1, 1, 1, 1};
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
    if (!fielddetail::LoadFloats(j, v, static_cast<int>(j.size()), error))
        return fielddetail::Fail(error, expected + fielddetail::Describe(j));
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldTraits<Ref<GameObject>>::Load(Ref<GameObject>& out, const nlohmann::json& j, LoadContext& ctx,
                                        std::string& error) {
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

nlohmann::json FieldTraits<Ref<GameObject>>::Save(const Ref<GameObject>& v) {
    if (!v) return nullptr;
    std::string path = v->Name();
    for (const GameObject* p = v->Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

bool FieldTraits<TemplateRef>::Load(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) return fielddetail::Fail(error, "expected a template name, found " + fielddetail::Describe(j));
    out = ctx.ResolveTemplate(j.get<std::string>());
    if (!out) return fielddetail::Fail(error, "no template named \"" + j.get<std::string>() + "\"");
    return true;
}

nlohmann::json FieldTraits<TemplateRef>::Save(const TemplateRef& v) {
    if (!v) return nullptr;
    return v.Name();
}

bool FieldTraits<AssetPath>::Load(AssetPath& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
    if (!j.is_string()) return fielddetail::Fail(error, "expected an asset path, found " + fielddetail::Describe(j));
    const std::string path = j.get<std::string>();
    if (!path.empty() && !ctx.AssetExists(path)) return fielddetail::Fail(error, "no asset at \"" + path + "\"");
    out.path = path;
    return true;
}

}  // namespace platform
