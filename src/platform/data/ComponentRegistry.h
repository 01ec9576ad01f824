#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/FieldList.h"
#include "platform/scene/Component.h"

namespace platform {

// A registered type: its name and factory, and what its `Fields` function declares.
struct ComponentType : ComponentDeclarations {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> factory;

    const FieldBase* FindField(const std::string& fieldName) const;
    const MessageBase* FindMessage(const std::string& messageName) const;
};

template <class C>
concept HasFields = requires(FieldList<C>& f) { C::Fields(f); };

// Type name to factory, field list and messages. Used for loading data files, copying trees,
// dumps and delivering named messages.
class ComponentRegistry {
public:
    template <class C>
    void Register(const std::string& name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = std::type_index(typeid(C));
        type->factory = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
        if constexpr (HasFields<C>) {
            FieldList<C> list(*type);
            C::Fields(list);
        }
        Add(std::move(type));
    }

    const ComponentType* Find(const std::string& name) const;
    const ComponentType* Find(const Component& component) const;
    // Every field of the component, by name, as JSON ("type" holds the type name).
    nlohmann::json Dump(const Component& component) const;
    // Hands the message to the component's handler of that name, if its type declares one. An
    // argument that does not fit is one log line and no call. True when a handler was found.
    bool Deliver(Component& component, const std::string& name, const std::any& argument) const;

private:
    void Add(std::unique_ptr<ComponentType> type);

    std::unordered_map<std::string, std::unique_ptr<ComponentType>> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

}  // namespace platform
