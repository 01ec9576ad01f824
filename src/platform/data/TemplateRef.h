#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

// A named template: the root of a stored object tree kept by the template library.
struct TemplateRef {
    Ref<GameObject> root;

    explicit operator bool() const { return static_cast<bool>(root); }
    const std::string& Name() const;
    bool operator==(const TemplateRef& other) const { return root == other.root; }
};

// A file inside assets/, by its path relative to that folder ("art/boy.svg").
struct AssetPath {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const AssetPath&) const = default;
};

}  // namespace platform
