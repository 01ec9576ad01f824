/*
 * Keeps the registered component types and answers questions about them by name or by a live
 * component. Dump and Deliver both start from the component's class, find its declarations and let
 * the field or message objects do the typed work. A class that was never registered gives an empty
 * dump and an undelivered message.
 */
#include "platform/data/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace platform {

const FieldBase* ComponentType::FindField(const std::string& fieldName) const {
    for (const auto& f : fields)
        if (f->Name() == fieldName) return f.get();
    return nullptr;
}

const MessageBase* ComponentType::FindMessage(const std::string& messageName) const {
    for (const auto& m : messages)
        if (m->Name() == messageName) return m.get();
    return nullptr;
}

void ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    if (byName_.count(type->name) != 0) {
        Log::Line("Component type \"" + type->name + "\" is registered twice; the first registration stays");
        return;
    }
    // byName_ owns the type and byType_ only points to it, so the pointer has to be taken before
    // the move below empties `type`.
    byType_[type->type] = type.get();
    byName_[type->name] = std::move(type);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(const Component& component) const {
    // The match is on the exact class: a class derived from a registered one is not found unless
    // it is registered itself.
    auto it = byType_.find(std::type_index(typeid(component)));
    return it == byType_.end() ? nullptr : it->second;
}

nlohmann::json ComponentRegistry::Dump(const Component& component) const {
    nlohmann::json out = nlohmann::json::object();
    const ComponentType* type = Find(component);
    if (type == nullptr) return out;
    out["type"] = type->name;
    // Indexing creates the member as null and Save fills it in. A field named "type" would replace
    // the type name written above.
    for (const auto& f : type->fields) f->Save(component, out[f->Name()]);
    return out;
}

bool ComponentRegistry::Deliver(Component& component, const std::string& name, const std::any& argument) const {
    const ComponentType* type = Find(component);
    const MessageBase* message = type != nullptr ? type->FindMessage(name) : nullptr;
    if (message == nullptr) return false;
    // A message was found, so `type` cannot be null here.
    if (!message->Deliver(component, argument)) Log::Line(type->name + ": " + name + " needs " + message->Needs());
    return true;
}

}  // namespace platform
