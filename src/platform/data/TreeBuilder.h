#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/FieldList.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

class Component;
class Engine;
class FileLoadContext;
struct ComponentType;

// Turns the object form of a data file into detached object trees, in two passes: Build makes
// every object and component (with default values) and checks the shape of the data; LoadFields
// then fills in the component fields, when every object a reference may name already exists.
//
// Errors read "<file>: <place>: <what>", the place being a chain such as
// `objects[0] "Panel" > children[2] "Badge" > components[1] "Image"`.
class TreeBuilder {
public:
    TreeBuilder(Engine& engine, std::string fileName);

    // One object and its children, or null once Error() is set. `label` names the object in
    // messages ("root", "objects[3]").
    std::unique_ptr<GameObject> Build(const nlohmann::json& data, const std::string& label);
    // Loads the fields of every component built so far. False once Error() is set.
    bool LoadFields(FileLoadContext& context);

    const std::string& Error() const { return error_; }
    const std::string& FileName() const { return fileName_; }

private:
    struct FieldJob {
        Ref<Component> component;
        const ComponentType* type;
        nlohmann::json data;
        std::string place;
    };

    std::unique_ptr<GameObject> BuildObject(const nlohmann::json& data, const std::string& place);
    bool ApplyObjectKeys(GameObject& object, const nlohmann::json& data, const std::string& place);
    bool BuildComponent(GameObject& object, const nlohmann::json& data, const std::string& place);
    bool CheckBindings(const FieldJob& job);
    bool CheckSend(const FieldJob& job, const MessageBinding::Send& send);
    bool Fail(const std::string& place, const std::string& message);

    Engine& engine_;
    std::string fileName_;
    std::string error_;
    std::vector<FieldJob> jobs_;
};

}  // namespace platform
