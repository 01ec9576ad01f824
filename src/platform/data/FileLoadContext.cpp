/*
 * Turns the names in one data file's fields into objects, templates and asset checks. Object paths
 * are searched only under the roots given to the constructor, while template names and asset paths
 * go to the library. A path that leads outside assets/ leaves its reason in refusal_, which stays
 * until ForgetRefusal clears it.
 */
#include "platform/data/FileLoadContext.h"

#include "platform/data/AssetLibrary.h"

namespace platform {

FileLoadContext::FileLoadContext(const AssetLibrary& library, std::vector<Ref<GameObject>> roots, Paths paths)
    : library_(library), roots_(std::move(roots)), paths_(paths) {}

GameObject* FileLoadContext::ResolveObject(const std::string& path) {
    if (paths_ == Paths::FromRoot) {
        if (roots_.empty() || !roots_.front()) return nullptr;
        return roots_.front()->Find(path);
    }
    // "Canvas/Menu/Play" splits into "Canvas" and "Menu/Play"; "Canvas" alone leaves an empty
    // rest.
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (const Ref<GameObject>& root : roots_) {
        if (!root || root->Name() != first) continue;
        // Siblings may share a name; the first one that has the rest of the path wins.
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

TemplateRef FileLoadContext::ResolveTemplate(const std::string& name) { return library_.FindTemplate(name); }

bool FileLoadContext::AssetExists(const std::string& path) {
    if (!AssetLibrary::StaysInside(path)) {
        refusal_ = "the asset path \"" + path + "\" leads outside assets/";
        return false;
    }
    return library_.Exists(path);
}

}  // namespace platform
