#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/data/TemplateRef.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {

// What a field needs from the file it is read from.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // An object of the file by its path from the file's root ("" is the root, "Frame1/2").
    virtual GameObject* ResolveObject(const std::string& path) = 0;
    virtual TemplateRef ResolveTemplate(const std::string& name) = 0;
    virtual bool AssetExists(const std::string& path) = 0;
};

// Old object and component to new, for copies of a tree.
struct CopyMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    template <class T>
    Ref<T> Map(const Ref<T>& ref) const;
};

// How one field type loads, saves and copies. Load returns false and fills error on bad data.
template <class V, class Enable = void>
struct FieldTraits;

class FieldBase {
public:
    explicit FieldBase(std::string name) : name_(std::move(name)) {}
    virtual ~FieldBase() = default;
    const std::string& Name() const { return name_; }
    virtual bool Load(Component& c, const nlohmann::json& value, LoadContext& ctx, std::string& error) const = 0;
    virtual nlohmann::json Save(const Component& c) const = 0;
    virtual void Copy(const Component& from, Component& to, const CopyMap& map) const = 0;

private:
    std::string name_;
};

template <class C, class V>
class MemberField final : public FieldBase {
public:
    MemberField(std::string name, V C::*member) : FieldBase(std::move(name)), member_(member) {}
    bool Load(Component& c, const nlohmann::json& value, LoadContext& ctx, std::string& error) const override {
        return FieldTraits<V>::Load(static_cast<C&>(c).*member_, value, ctx, error);
    }
    nlohmann::json Save(const Component& c) const override {
        return FieldTraits<V>::Save(static_cast<const C&>(c).*member_);
    }
    void Copy(const Component& from, Component& to, const CopyMap& map) const override {
        static_cast<C&>(to).*member_ = FieldTraits<V>::Copy(static_cast<const C&>(from).*member_, map);
    }

private:
    V C::*member_;
};

// The list a component declares once: `static void Fields(FieldList<Mover>& f) { f.Add("speed", &Mover::speed); }`
template <class C>
class FieldList {
public:
    explicit FieldList(std::vector<std::unique_ptr<FieldBase>>& out) : out_(out) {}
    // Members of a base class are accepted too (a collider's offset on each collider type).
    template <class V, class Base>
        requires std::is_base_of_v<Base, C>
    FieldList& Add(std::string name, V Base::*member) {
        out_.push_back(std::make_unique<MemberField<C, V>>(std::move(name), static_cast<V C::*>(member)));
        return *this;
    }

private:
    std::vector<std::unique_ptr<FieldBase>>& out_;
};

struct ComponentType {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<std::unique_ptr<FieldBase>> fields;

    const FieldBase* FindField(const std::string& fieldName) const;
};

template <class C>
concept HasFields = requires(FieldList<C>& f) { C::Fields(f); };

// Type name to factory and field list. Used for loading data files, copying trees and dumps.
class ComponentRegistry {
public:
    template <class C>
    void Register(const std::string& name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = std::type_index(typeid(C));
        type->factory = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
        if constexpr (HasFields<C>) {
            FieldList<C> list(type->fields);
            C::Fields(list);
        }
        Add(std::move(type));
    }

    const ComponentType* Find(const std::string& name) const;
    const ComponentType* Find(const Component& component) const;
    // Every field of the component, by name, as JSON ("type" holds the type name).
    nlohmann::json Dump(const Component& component) const;

private:
    void Add(std::unique_ptr<ComponentType> type);

    std::unordered_map<std::string, std::unique_ptr<ComponentType>> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

// ---- field types -------------------------------------------------------------------------------

namespace fielddetail {
bool Fail(std::string& error, const std::string& message);
std::string Describe(const nlohmann::json& value);
bool LoadFloats(const nlohmann::json& value, float* out, int count, std::string& error);
}  // namespace fielddetail

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool Load(V& out, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_number()) return fielddetail::Fail(error, "expected a number, found " + fielddetail::Describe(j));
        if constexpr (std::is_integral_v<V>) {
            if (!j.is_number_integer() && !j.is_number_unsigned())
                return fielddetail::Fail(error, "expected a whole number, found " + j.dump());
        }
        out = j.get<V>();
        return true;
    }
    static nlohmann::json Save(const V& v) { return v; }
    static V Copy(const V& v, const CopyMap&) { return v; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool Load(V& out, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_number_integer()) return fielddetail::Fail(error, "expected a whole number, found " + fielddetail::Describe(j));
        out = static_cast<V>(j.get<int>());
        return true;
    }
    static nlohmann::json Save(const V& v) { return static_cast<int>(v); }
    static V Copy(const V& v, const CopyMap&) { return v; }
};

template <>
struct FieldTraits<bool> {
    static bool Load(bool& out, const nlohmann::json& j, LoadContext&, std::string& error);
    static nlohmann::json Save(const bool& v) { return v; }
    static bool Copy(const bool& v, const CopyMap&) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static bool Load(std::string& out, const nlohmann::json& j, LoadContext&, std::string& error);
    static nlohmann::json Save(const std::string& v) { return v; }
    static std::string Copy(const std::string& v, const CopyMap&) { return v; }
};

template <>
struct FieldTraits<glm::vec2> {
    static bool Load(glm::vec2& out, const nlohmann::json& j, LoadContext&, std::string& error);
    static nlohmann::json Save(const glm::vec2& v) { return {v.x, v.y}; }
    static glm::vec2 Copy(const glm::vec2& v, const CopyMap&) { return v; }
};

template <>
struct FieldTraits<glm::vec3> {
    static bool Load(glm::vec3& out, const nlohmann::json& j, LoadContext&, std::string& error);
    static nlohmann::json Save(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    static glm::vec3 Copy(const glm::vec3& v, const CopyMap&) { return v; }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> {
    static bool Load(Color& out, const nlohmann::json& j, LoadContext&, std::string& error);
    static nlohmann::json Save(const Color& v) { return {v.r, v.g, v.b, v.a}; }
    static Color Copy(const Color& v, const CopyMap&) { return v; }
};

// An object of the same file, by path; null for none.
template <>
struct FieldTraits<Ref<GameObject>> {
    static bool Load(Ref<GameObject>& out, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static nlohmann::json Save(const Ref<GameObject>& v);
    static Ref<GameObject> Copy(const Ref<GameObject>& v, const CopyMap& map) { return map.Map(v); }
};

// A component of the same file: the first component of that type on the object at the path.
template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Load(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        Ref<GameObject> object;
        if (!FieldTraits<Ref<GameObject>>::Load(object, j, ctx, error)) return false;
        if (!object) {
            out.Reset();
            return true;
        }
        T* component = object->GetComponent<T>();
        if (component == nullptr)
            return fielddetail::Fail(error, "the object \"" + j.get<std::string>() + "\" has no component of the needed type");
        out = component->template Self<T>();
        return true;
    }
    static nlohmann::json Save(const Ref<T>& v) {
        if (!v) return nullptr;
        return FieldTraits<Ref<GameObject>>::Save(v->Object().Self());
    }
    static Ref<T> Copy(const Ref<T>& v, const CopyMap& map) { return map.Map(v); }
};

template <>
struct FieldTraits<TemplateRef> {
    static bool Load(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static nlohmann::json Save(const TemplateRef& v);
    static TemplateRef Copy(const TemplateRef& v, const CopyMap&) { return v; }
};

template <>
struct FieldTraits<AssetPath> {
    static bool Load(AssetPath& out, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static nlohmann::json Save(const AssetPath& v) { return v.path; }
    static AssetPath Copy(const AssetPath& v, const CopyMap&) { return v; }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static bool Load(std::vector<V>& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        if (!j.is_array()) return fielddetail::Fail(error, "expected an array, found " + fielddetail::Describe(j));
        std::vector<V> values;
        values.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            V v{};
            if (!FieldTraits<V>::Load(v, j[i], ctx, error)) {
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
            values.push_back(std::move(v));
        }
        out = std::move(values);
        return true;
    }
    static nlohmann::json Save(const std::vector<V>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(FieldTraits<V>::Save(e));
        return a;
    }
    static std::vector<V> Copy(const std::vector<V>& v, const CopyMap& map) {
        std::vector<V> out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(FieldTraits<V>::Copy(e, map));
        return out;
    }
};

template <class T>
Ref<T> CopyMap::Map(const Ref<T>& ref) const {
    T* target = ref.Get();
    if (target == nullptr) return ref;
    if constexpr (std::is_same_v<T, GameObject>) {
        auto it = objects.find(target);
        return it == objects.end() ? ref : it->second->Self();
    } else {
        auto it = components.find(target);
        if (it == components.end()) return ref;
        return it->second->template Self<T>();
    }
}

}  // namespace platform
