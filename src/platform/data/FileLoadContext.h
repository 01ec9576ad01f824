#pragma once

#include <string>
#include <vector>

#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {

class AssetLibrary;

// What the fields of one data file may name: objects of that file, templates of the library and
// files under assets/.
class FileLoadContext final : public LoadContext {
public:
    enum class Paths {
        FromRoot,       // a template: "" is its root, "Frame1/2" a descendant of it
        FromRootNames,  // a scene: "Canvas/Menu/Play" starts with one of the file's root objects
    };

    FileLoadContext(const AssetLibrary& library, std::vector<Ref<GameObject>> roots, Paths paths);

    GameObject* ResolveObject(const std::string& path) override;
    TemplateRef ResolveTemplate(const std::string& name) override;
    bool AssetExists(const std::string& path) override;

    // Why the last asset path was turned down, when that was more than "nothing there" (a path
    // leading out of assets/); "" otherwise.
    const std::string& Refusal() const { return refusal_; }
    void ForgetRefusal() { refusal_.clear(); }

private:
    const AssetLibrary& library_;
    std::vector<Ref<GameObject>> roots_;
    Paths paths_;
    std::string refusal_;
};

}  // namespace platform
