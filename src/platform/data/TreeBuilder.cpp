/*
 * Builds a tree of game objects from parsed JSON in two phases, so that a field can refer to an
 * object that comes later in the file. Build checks the keys, creates objects with their
 * components and children, and queues one job per component in jobs_. LoadFields then fills the
 * fields of the queued components and, once all are filled, checks their message bindings. A
 * failure goes through Fail into error_, after which the builder refuses further Build and
 * LoadFields calls. Build has to come first, and the built objects must stay alive until
 * LoadFields is done.
 */
#include "platform/data/TreeBuilder.h"

#include <array>
#include <exception>

#include "platform/Engine.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/FileLoadContext.h"

namespace platform {

namespace {

// The keys BuildObject and ApplyObjectKeys read. A new key has to be added here too, or
// BuildObject refuses it as unknown.
constexpr std::array<const char*, 8> kObjectKeys = {"name",     "layer", "active",     "position",
                                                    "rotation", "scale", "components", "children"};

bool IsObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys)
        if (key == k) return true;
    return false;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Describe(const nlohmann::json& value) { return fielddetail::Describe(value); }

// An object's label in messages: its place in the file and, when it has one, its name.
std::string Label(const std::string& place, const nlohmann::json& data) {
    // Runs before the data has been checked, so anything but an object with a string name gets the
    // bare place.
    if (data.is_object()) {
        auto name = data.find("name");
        if (name != data.end() && name->is_string()) return place + " " + Quoted(name->get<std::string>());
    }
    return place;
}

// The path of an object inside its file, from the file's root object.
std::string PathInFile(const GameObject& object) {
    std::string path = object.Name();
    // Climbs to the root, putting each parent in front: "Play" becomes "Menu/Play", then
    // "Canvas/Menu/Play".
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// True for an empty array as well, so callers check the size themselves.
bool AllNumbers(const nlohmann::json& value) {
    for (const auto& v : value)
        if (!v.is_number()) return false;
    return true;
}

// [x, y] or [x, y, z]; a missing z takes `z`.
bool ReadVector(const nlohmann::json& value, float z, glm::vec3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3 || !AllNumbers(value)) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : z};
    return true;
}

}  // namespace

TreeBuilder::TreeBuilder(Engine& engine, std::string fileName) : engine_(engine), fileName_(std::move(fileName)) {}

// Returns false so that a bool method can report and leave in one statement. Methods returning a
// pointer call it and then return nullptr.
bool TreeBuilder::Fail(const std::string& place, const std::string& message) {
    error_ = fileName_ + ": " + (place.empty() ? "" : place + ": ") + message;
    return false;
}

std::unique_ptr<GameObject> TreeBuilder::Build(const nlohmann::json& data, const std::string& label) {
    if (!error_.empty()) return nullptr;
    return BuildObject(data, Label(label, data));
}

std::unique_ptr<GameObject> TreeBuilder::BuildObject(const nlohmann::json& data, const std::string& place) {
    if (!data.is_object()) {
        Fail(place, "expected an object, found " + Describe(data));
        return nullptr;
    }
    // Unknown keys are refused before the object exists, so a misspelt "postion" is an error
    // instead of a silently ignored setting.
    for (const auto& [key, value] : data.items())
        if (!IsObjectKey(key)) {
            Fail(place, "unknown key " + Quoted(key));
            return nullptr;
        }

    auto name = data.find("name");
    if (name == data.end()) {
        Fail(place, "\"name\" is missing");
        return nullptr;
    }
    if (!name->is_string()) {
        Fail(place, "\"name\": expected a string, found " + Describe(*name));
        return nullptr;
    }
    const std::string nameText = name->get<std::string>();
    // Names are the steps of reference paths, so they must be usable as one.
    if (nameText.empty() || nameText.find('/') != std::string::npos) {
        Fail(place, "\"name\": expected a non-empty name without \"/\", found " + Describe(*name));
        return nullptr;
    }

    // The unique_ptr owns the half-built object, so each early return below destroys it with what
    // was attached. Jobs already queued for its components do no harm, as error_ is set by then
    // and LoadFields stops at once.
    auto object = std::make_unique<GameObject>(engine_, nameText);
    if (!ApplyObjectKeys(*object, data, place)) return nullptr;

    if (auto components = data.find("components"); components != data.end()) {
        if (!components->is_array()) {
            Fail(place, "\"components\": expected an array, found " + Describe(*components));
            return nullptr;
        }
        for (size_t i = 0; i < components->size(); ++i)
            if (!BuildComponent(*object, (*components)[i], place + " > components[" + std::to_string(i) + "]"))
                return nullptr;
    }

    if (auto children = data.find("children"); children != data.end()) {
        if (!children->is_array()) {
            Fail(place, "\"children\": expected an array, found " + Describe(*children));
            return nullptr;
        }
        for (size_t i = 0; i < children->size(); ++i) {
            const nlohmann::json& child = (*children)[i];
            // The label grows with each level, as in: root "Canvas" > children[0] "Menu".
            std::unique_ptr<GameObject> built =
                BuildObject(child, Label(place + " > children[" + std::to_string(i) + "]", child));
            if (built == nullptr) return nullptr;
            object->AddChild(std::move(built));
        }
    }
    return object;
}

bool TreeBuilder::ApplyObjectKeys(GameObject& object, const nlohmann::json& data, const std::string& place) {
    if (auto layer = data.find("layer"); layer != data.end()) {
        // A number written as 3.0 is floating point to the JSON library and is refused, even
        // though its value is whole.
        const bool whole = layer->is_number_integer() || layer->is_number_unsigned();
        // The range is tested as long long because a value such as 4294967296 could wrap to 0 as
        // an int and pass.
        if (!whole || layer->get<long long>() < 0 || layer->get<long long>() >= GameObject::kLayerCount)
            return Fail(place, "\"layer\": expected a whole number 0..31, found " + Describe(*layer));
        object.SetLayer(layer->get<int>());
    }
    if (auto active = data.find("active"); active != data.end()) {
        if (!active->is_boolean()) return Fail(place, "\"active\": expected true or false, found " + Describe(*active));
        object.SetActive(active->get<bool>());
    }
    if (auto position = data.find("position"); position != data.end()) {
        glm::vec3 p;
        // [4, 5] gives (4, 5, 0).
        if (!ReadVector(*position, 0.0f, p))
            return Fail(place, "\"position\": expected an array of 2 or 3 numbers, found " + Describe(*position));
        object.SetLocalPosition(p);
    }
    if (auto rotation = data.find("rotation"); rotation != data.end()) {
        // A lone number is the turn about z, the only one most 2D objects need.
        if (rotation->is_number()) {
            object.SetLocalEulerAngles({0.0f, 0.0f, rotation->get<float>()});
        } else if (rotation->is_array() && rotation->size() == 3 && AllNumbers(*rotation)) {
            object.SetLocalEulerAngles(
                {(*rotation)[0].get<float>(), (*rotation)[1].get<float>(), (*rotation)[2].get<float>()});
        } else {
            return Fail(place, "\"rotation\": expected degrees about z or an array of 3 Euler angles, found " +
                                   Describe(*rotation));
        }
    }
    if (auto scale = data.find("scale"); scale != data.end()) {
        glm::vec3 s;
        // A lone 2 scales all three axes, giving (2, 2, 2). [2, 3] gives (2, 3, 1), since a z of 0
        // would flatten the object.
        if (scale->is_number())
            s = glm::vec3(scale->get<float>());
        else if (!ReadVector(*scale, 1.0f, s))
            return Fail(place, "\"scale\": expected a number or an array of 2 or 3 numbers, found " + Describe(*scale));
        object.SetLocalScale(s);
    }
    return true;
}

bool TreeBuilder::BuildComponent(GameObject& object, const nlohmann::json& data, const std::string& place) {
    if (!data.is_object()) return Fail(place, "expected an object, found " + Describe(data));
    auto typeName = data.find("type");
    if (typeName == data.end()) return Fail(place, "\"type\" is missing");
    if (!typeName->is_string()) return Fail(place, "\"type\": expected a component type name, found " + Describe(*typeName));
    const std::string name = typeName->get<std::string>();
    const ComponentType* type = engine_.Registry().Find(name);
    if (type == nullptr) return Fail(place, "unknown component type " + Quoted(name));

    const std::string labelled = place + " " + Quoted(name);
    // Unknown fields are found now, so that a typo is reported even when a reference further
    // on would fail too.
    for (const auto& [key, value] : data.items()) {
        // Declared fields are let through first, so a type with its own "enabled" field may give
        // it a value that is not a bool.
        if (key == "type" || type->FindField(key) != nullptr) continue;
        if (key == "enabled") {
            if (!value.is_boolean()) return Fail(labelled, "\"enabled\": expected true or false, found " + Describe(value));
            continue;
        }
        return Fail(labelled, "unknown field " + Quoted(key));
    }

    std::unique_ptr<Component> component = type->factory();
    // The reference is taken before the pointer is moved away; the object owns the component from
    // Attach on.
    Component& raw = *component;
    object.Attach(std::move(component));
    // A component type may declare its own "enabled" field; otherwise the key is the switch.
    if (auto enabled = data.find("enabled"); enabled != data.end() && type->FindField("enabled") == nullptr)
        raw.SetEnabled(enabled->get<bool>());
    // The fields wait in a job because the objects they name, such as a later sibling, may not be
    // built yet.
    jobs_.push_back({raw.Self(), type, data, labelled});
    return true;
}

bool TreeBuilder::LoadFields(FileLoadContext& context) {
    if (!error_.empty()) return false;
    for (const FieldJob& job : jobs_) {
        if (!job.component) return Fail(job.place, "the component was removed before its fields were loaded");
        for (const auto& [key, value] : job.data.items()) {
            const FieldBase* field = job.type->FindField(key);
            // "type" and the plain "enabled" switch passed BuildComponent without being declared
            // fields, so they are skipped here.
            if (field == nullptr) continue;
            std::string error;
            bool loaded = false;
            // Cleared for each field, or a refusal left by an earlier one would be reported as the
            // reason for this one.
            context.ForgetRefusal();
            try {
                loaded = field->Load(*job.component, value, context, error);
            } catch (const std::exception& e) {
                // Field loaders report through `error`; this only keeps a stray throw in here.
                error = e.what();
            }
            if (!loaded) {
                // A refusal says why an asset path was turned down, so it takes the place of the
                // field's own error.
                const std::string refusal = context.Refusal();
                return Fail(job.place, "field " + Quoted(key) + ": " + (refusal.empty() ? error : refusal));
            }
        }
    }
    // A second pass, since a binding's target and message are themselves fields that the first
    // pass has to load.
    for (const FieldJob& job : jobs_)
        if (!CheckBindings(job)) return false;
    // Emptied so that another call does not load the same fields again.
    jobs_.clear();
    return true;
}

// A binding whose message no component of its target handles would do nothing when used; so
// would one whose argument the handlers cannot take.
bool TreeBuilder::CheckSend(const FieldJob& job, const MessageBinding::Send& send) {
    const GameObject* target = send.target;
    const std::string& message = *send.message;
    // A binding with no target or no message is taken as unset, not as an error.
    if (target == nullptr || message.empty()) return true;
    const std::string& argument = *send.argument;
    const MessageBase* handler = nullptr;
    bool fits = false;
    // One handler that takes the argument is enough, so the search ends there. If "Play" is
    // handled by one component needing a whole number and another taking a text, "intro" passes
    // through the second. When none fits, `handler` is the last one found, and its Needs() words
    // the error.
    for (size_t i = 0; i < target->ComponentCount() && !fits; ++i) {
        const ComponentType* type = engine_.Registry().Find(target->ComponentAt(i));
        const MessageBase* found = type != nullptr ? type->FindMessage(message) : nullptr;
        if (found == nullptr) continue;
        handler = found;
        fits = found->FitsText(argument);
    }
    const std::string where = "the target " + Quoted(PathInFile(*target));
    if (handler == nullptr) return Fail(job.place, "no component of " + where + " handles the message " + Quoted(message));
    if (!fits)
        return Fail(job.place, "the message " + Quoted(message) + " to " + where + " needs " + handler->Needs() +
                                   (argument.empty() ? ", and no argument is given" : ", not the argument " + Quoted(argument)));
    return true;
}

bool TreeBuilder::CheckBindings(const FieldJob& job) {
    // Stops at the first bad binding, whose message is then in error_.
    for (const auto& binding : job.type->bindings) {
        for (const MessageBinding::Send& send : binding->Sends(*job.component))
            if (!CheckSend(job, send)) return false;
    }
    return true;
}

}  // namespace platform
