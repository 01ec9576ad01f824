#pragma once

// What a component header needs to declare its fields and messages: the field and message lists
// and the field types' interfaces. The JSON reading and writing behind them lives in .cpp files,
// so this header names the JSON type only by its forward declaration.

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/data/Messages.h"
#include "platform/data/SceneEvent.h"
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

// How one field type loads, saves and copies. Load returns false and fills error on bad data;
// Save writes the value into `out`.
template <class V, class Enable = void>
struct FieldTraits;

class FieldBase {
public:
    explicit FieldBase(std::string name) : name_(std::move(name)) {}
    virtual ~FieldBase() = default;
    const std::string& Name() const { return name_; }
    virtual bool Load(Component& c, const nlohmann::json& value, LoadContext& ctx, std::string& error) const = 0;
    virtual void Save(const Component& c, nlohmann::json& out) const = 0;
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
    void Save(const Component& c, nlohmann::json& out) const override {
        FieldTraits<V>::Save(static_cast<const C&>(c).*member_, out);
    }
    void Copy(const Component& from, Component& to, const CopyMap& map) const override {
        static_cast<C&>(to).*member_ = FieldTraits<V>::Copy(static_cast<const C&>(from).*member_, map);
    }

private:
    V C::*member_;
};

// A component that sends named messages to objects, as its data says (a button's target, message
// and argument; a scene-bound event's list). Loading checks that some component of each target
// handles its message.
class MessageBinding {
public:
    struct Send {
        const GameObject* target;
        const std::string* message;
        const std::string* argument;
    };
    virtual ~MessageBinding() = default;
    virtual std::vector<Send> Sends(const Component& c) const = 0;
};

template <class C>
class MemberBinding final : public MessageBinding {
public:
    MemberBinding(Ref<GameObject> C::*target, std::string C::*message, std::string C::*argument)
        : target_(target), message_(message), argument_(argument) {}
    std::vector<Send> Sends(const Component& c) const override {
        const C& sender = static_cast<const C&>(c);
        return {{(sender.*target_).Get(), &(sender.*message_), &(sender.*argument_)}};
    }

private:
    Ref<GameObject> C::*target_;
    std::string C::*message_;
    std::string C::*argument_;
};

template <class C>
class EventBinding final : public MessageBinding {
public:
    explicit EventBinding(SceneEvent C::*event) : event_(event) {}
    std::vector<Send> Sends(const Component& c) const override {
        std::vector<Send> sends;
        for (const SceneCall& call : (static_cast<const C&>(c).*event_).calls)
            sends.push_back({call.target.Get(), &call.message, &call.argument});
        return sends;
    }

private:
    SceneEvent C::*event_;
};

// What a component type declares about itself, filled by its `Fields` function.
struct ComponentDeclarations {
    std::vector<std::unique_ptr<FieldBase>> fields;
    std::vector<std::unique_ptr<MessageBase>> messages;
    std::vector<std::unique_ptr<MessageBinding>> bindings;
};

// The list a component declares once:
//   static void Fields(FieldList<Mover>& f);
//   void Mover::Fields(FieldList<Mover>& f) {
//       f.Add("speed", &Mover::speed);
//       f.Message("Stop", &Mover::Stop);
//       f.Message<int>("Jump", &Mover::Jump);
//   }
template <class C>
class FieldList {
public:
    explicit FieldList(ComponentDeclarations& out) : out_(out) {}

    // Members of a base class are accepted too (a collider's offset on each collider type).
    template <class V, class Base>
        requires std::is_base_of_v<Base, C>
    FieldList& Add(std::string name, V Base::*member) {
        out_.fields.push_back(std::make_unique<MemberField<C, V>>(std::move(name), static_cast<V C::*>(member)));
        return *this;
    }

    // A message handled by `handler`: a member function, or anything callable with the component
    // (and the argument, for a message that takes one). A handler without an argument ignores
    // whatever argument comes with the message.
    template <class Arg = void, class F>
    MessageBase& Message(std::string name, F handler) {
        if constexpr (std::is_void_v<Arg>)
            static_assert(std::is_invocable_v<F, C&>, "the handler must be callable with the component");
        else
            static_assert(std::is_invocable_v<F, C&, typename MessageArg<Arg>::Passed>,
                          "the handler must be callable with the component and the argument");
        out_.messages.push_back(std::make_unique<MessageHandler<C, Arg, F>>(std::move(name), std::move(handler)));
        return *out_.messages.back();
    }

    // Declares that this component sends the message its data names to the object its data names.
    template <class Base>
        requires std::is_base_of_v<Base, C>
    FieldList& Binding(Ref<GameObject> Base::*target, std::string Base::*message, std::string Base::*argument) {
        out_.bindings.push_back(std::make_unique<MemberBinding<C>>(static_cast<Ref<GameObject> C::*>(target),
                                                                   static_cast<std::string C::*>(message),
                                                                   static_cast<std::string C::*>(argument)));
        return *this;
    }

    // A scene-bound event: a field of that name whose messages loading checks like a binding's.
    template <class Base>
        requires std::is_base_of_v<Base, C>
    FieldList& Event(std::string name, SceneEvent Base::*event) {
        Add(std::move(name), event);
        out_.bindings.push_back(std::make_unique<EventBinding<C>>(static_cast<SceneEvent C::*>(event)));
        return *this;
    }

private:
    ComponentDeclarations& out_;
};

// ---- field types -------------------------------------------------------------------------------

// The JSON work behind the field types, out of line so that no header needs the JSON library.
namespace fielddetail {
bool Fail(std::string& error, const std::string& message);
std::string Describe(const nlohmann::json& value);
bool LoadFloats(const nlohmann::json& value, float* out, int count, std::string& error);
bool LoadWhole(const nlohmann::json& value, long long& out, std::string& error);
bool LoadUnsigned(const nlohmann::json& value, unsigned long long& out, std::string& error);
bool LoadReal(const nlohmann::json& value, double& out, std::string& error);
bool LoadEnumValue(const nlohmann::json& value, int& out, std::string& error);
void SaveWhole(long long value, nlohmann::json& out);
void SaveUnsigned(unsigned long long value, nlohmann::json& out);
void SaveReal(double value, nlohmann::json& out);
void SaveFloats(const float* values, int count, nlohmann::json& out);
void SaveNull(nlohmann::json& out);
// An object reference: null or a path inside the file. `object` is empty for null.
bool LoadObject(const nlohmann::json& value, LoadContext& ctx, Ref<GameObject>& object, std::string& path,
                std::string& error);
bool ArraySize(const nlohmann::json& value, size_t& size, std::string& error);
const nlohmann::json& Element(const nlohmann::json& array, size_t index);
void MakeArray(nlohmann::json& out);
nlohmann::json& Append(nlohmann::json& array);
// The keys of a JSON object, in the file's order; fails on anything else.
bool ObjectKeys(const nlohmann::json& value, std::vector<std::string>& keys, std::string& error);
const nlohmann::json& Member(const nlohmann::json& object, const std::string& key);
void MakeObject(nlohmann::json& out);
nlohmann::json& AddMember(nlohmann::json& object, const std::string& key);
}  // namespace fielddetail

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool Load(V& out, const nlohmann::json& j, LoadContext&, std::string& error) {
        if constexpr (std::is_floating_point_v<V>) {
            double v = 0.0;
            if (!fielddetail::LoadReal(j, v, error)) return false;
            out = static_cast<V>(v);
        } else if constexpr (std::is_unsigned_v<V>) {
            unsigned long long v = 0;
            if (!fielddetail::LoadUnsigned(j, v, error)) return false;
            out = static_cast<V>(v);
        } else {
            long long v = 0;
            if (!fielddetail::LoadWhole(j, v, error)) return false;
            out = static_cast<V>(v);
        }
        return true;
    }
    static void Save(const V& v, nlohmann::json& out) {
        if constexpr (std::is_floating_point_v<V>)
            fielddetail::SaveReal(static_cast<double>(v), out);
        else if constexpr (std::is_unsigned_v<V>)
            fielddetail::SaveUnsigned(static_cast<unsigned long long>(v), out);
        else
            fielddetail::SaveWhole(static_cast<long long>(v), out);
    }
    static V Copy(const V& v, const CopyMap&) { return v; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool Load(V& out, const nlohmann::json& j, LoadContext&, std::string& error) {
        int v = 0;
        if (!fielddetail::LoadEnumValue(j, v, error)) return false;
        out = static_cast<V>(v);
        return true;
    }
    static void Save(const V& v, nlohmann::json& out) { fielddetail::SaveWhole(static_cast<int>(v), out); }
    static V Copy(const V& v, const CopyMap&) { return v; }
};

// The field types with a fixed form; their bodies are in FieldTypes.cpp.
#define SF_PLAIN_FIELD_TYPE(V)                                                                       \
    template <>                                                                                     \
    struct FieldTraits<V> {                                                                         \
        static bool Load(V& out, const nlohmann::json& j, LoadContext& ctx, std::string& error);    \
        static void Save(const V& v, nlohmann::json& out);                                          \
        static V Copy(const V& v, const CopyMap&) { return v; }                                     \
    }

SF_PLAIN_FIELD_TYPE(bool);
SF_PLAIN_FIELD_TYPE(std::string);
SF_PLAIN_FIELD_TYPE(glm::vec2);
SF_PLAIN_FIELD_TYPE(glm::vec3);  // [x, y] or [x, y, z]
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
SF_PLAIN_FIELD_TYPE(Color);
SF_PLAIN_FIELD_TYPE(TemplateRef);  // a template by name; null for none
SF_PLAIN_FIELD_TYPE(AssetPath);    // a file under assets/ that must exist; "" for none

#undef SF_PLAIN_FIELD_TYPE

// An object of the same file, by path; null for none.
template <>
struct FieldTraits<Ref<GameObject>> {
    static bool Load(Ref<GameObject>& out, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static void Save(const Ref<GameObject>& v, nlohmann::json& out);
    static Ref<GameObject> Copy(const Ref<GameObject>& v, const CopyMap& map) { return map.Map(v); }
};

// A component of the same file: the first component of that type on the object at the path.
template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Load(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        Ref<GameObject> object;
        std::string path;
        if (!fielddetail::LoadObject(j, ctx, object, path, error)) return false;
        if (!object) {
            out.Reset();
            return true;
        }
        T* component = object->GetComponent<T>();
        if (component == nullptr)
            return fielddetail::Fail(error, "the object \"" + path + "\" has no component of the needed type");
        out = component->template Self<T>();
        return true;
    }
    static void Save(const Ref<T>& v, nlohmann::json& out) {
        if (!v) {
            fielddetail::SaveNull(out);
            return;
        }
        FieldTraits<Ref<GameObject>>::Save(v->Object().Self(), out);
    }
    static Ref<T> Copy(const Ref<T>& v, const CopyMap& map) { return map.Map(v); }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static bool Load(std::vector<V>& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        size_t size = 0;
        if (!fielddetail::ArraySize(j, size, error)) return false;
        std::vector<V> values;
        values.reserve(size);
        for (size_t i = 0; i < size; ++i) {
            V v{};
            if (!FieldTraits<V>::Load(v, fielddetail::Element(j, i), ctx, error)) {
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
            values.push_back(std::move(v));
        }
        out = std::move(values);
        return true;
    }
    static void Save(const std::vector<V>& v, nlohmann::json& out) {
        fielddetail::MakeArray(out);
        for (const auto& e : v) FieldTraits<V>::Save(e, fielddetail::Append(out));
    }
    static std::vector<V> Copy(const std::vector<V>& v, const CopyMap& map) {
        std::vector<V> out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(FieldTraits<V>::Copy(e, map));
        return out;
    }
};

// A plain record held by value in a field (an entry of a list in scene data), written as a JSON
// object. The record names its members once:
//   struct Price { std::string id; int amount = 0; static void Members(RecordFields<Price>& m); };
//   void Price::Members(RecordFields<Price>& m) { m.Add("id", &Price::id).Add("amount", &Price::amount); }
// A member missing from the data keeps its default; a key that names no member is an error.
template <class R>
class RecordFields {
public:
    struct Member {
        virtual ~Member() = default;
        virtual bool Load(R& r, const nlohmann::json& j, LoadContext& ctx, std::string& error) const = 0;
        virtual void Save(const R& r, nlohmann::json& out) const = 0;
        virtual void Copy(const R& from, R& to, const CopyMap& map) const = 0;
        std::string name;
    };

    template <class V>
    RecordFields& Add(std::string name, V R::*member) {
        struct Typed final : Member {
            V R::*m;
            explicit Typed(V R::*m) : m(m) {}
            bool Load(R& r, const nlohmann::json& j, LoadContext& ctx, std::string& error) const override {
                return FieldTraits<V>::Load(r.*m, j, ctx, error);
            }
            void Save(const R& r, nlohmann::json& out) const override { FieldTraits<V>::Save(r.*m, out); }
            void Copy(const R& from, R& to, const CopyMap& map) const override {
                to.*m = FieldTraits<V>::Copy(from.*m, map);
            }
        };
        auto typed = std::make_unique<Typed>(member);
        typed->name = std::move(name);
        members_.push_back(std::move(typed));
        return *this;
    }

    const std::vector<std::unique_ptr<Member>>& Members() const { return members_; }

    // The record type's member list, built once.
    static const RecordFields& Of() {
        static const RecordFields list = [] {
            RecordFields l;
            R::Members(l);
            return l;
        }();
        return list;
    }

private:
    std::vector<std::unique_ptr<Member>> members_;
};

template <class R>
struct FieldTraits<R, std::enable_if_t<std::is_class_v<R> && std::is_invocable_v<decltype(&R::Members), RecordFields<R>&>>> {
    static bool Load(R& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        std::vector<std::string> keys;
        if (!fielddetail::ObjectKeys(j, keys, error)) return false;
        R value{};
        for (const std::string& key : keys) {
            const auto& members = RecordFields<R>::Of().Members();
            auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m->name == key; });
            if (it == members.end()) return fielddetail::Fail(error, "unknown member \"" + key + "\"");
            if (!(*it)->Load(value, fielddetail::Member(j, key), ctx, error)) {
                error = "\"" + key + "\": " + error;
                return false;
            }
        }
        out = std::move(value);
        return true;
    }
    static void Save(const R& v, nlohmann::json& out) {
        fielddetail::MakeObject(out);
        for (const auto& m : RecordFields<R>::Of().Members()) m->Save(v, fielddetail::AddMember(out, m->name));
    }
    static R Copy(const R& v, const CopyMap& map) {
        R out{};
        for (const auto& m : RecordFields<R>::Of().Members()) m->Copy(v, out, map);
        return out;
    }
};

// A scene-bound event: its list of messages (code's own listeners are not scene data).
template <>
struct FieldTraits<SceneEvent> {
    static bool Load(SceneEvent& out, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        return FieldTraits<std::vector<SceneCall>>::Load(out.calls, j, ctx, error);
    }
    static void Save(const SceneEvent& v, nlohmann::json& out) { FieldTraits<std::vector<SceneCall>>::Save(v.calls, out); }
    static SceneEvent Copy(const SceneEvent& v, const CopyMap& map) {
        SceneEvent out;
        out.calls = FieldTraits<std::vector<SceneCall>>::Copy(v.calls, map);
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
