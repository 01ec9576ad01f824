#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/TemplateRef.h"
#include "platform/scene/GameObject.h"

namespace platform {

class Engine;
class Scene;

// Content under assets/: templates (assets/templates/**/*.json, one object tree a file, found by
// the root's exact name), scenes (assets/scenes/<name>.json) and the build list of scenes
// (assets/scenes/build.json). Every failure is one log line that names the file and the field;
// nothing throws.
//
// Templates are read from disk the first time anything needs one (or on LoadTemplates), so a
// scene or a lookup never sees a half-filled library.
class AssetLibrary {
public:
    AssetLibrary(Engine& engine, std::string assetsDir);
    ~AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    const std::string& AssetsDir() const { return assetsDir_; }
    // Absolute path of an asset, or "" when it does not exist inside assets/.
    std::string Resolve(const std::string& relativePath) const;
    // Whether something is there. The content folder is listed once, at the first ask, so the
    // many paths a scene names cost no file system call each; a path not in that listing (an odd
    // spelling, a file added since) is looked for on disk.
    bool Exists(const std::string& relativePath) const;
    // Whether a relative path stays inside assets/ (not absolute, no ".." segment), whether or
    // not anything is there.
    static bool StaysInside(const std::string& relativePath);

    // Loads every template file. Returns false if any failed (the others stay usable).
    bool LoadTemplates();
    // Adds one template from JSON text (also used by tests). Returns false after one log line.
    bool AddTemplate(const nlohmann::json& data, const std::string& fileName);
    TemplateRef FindTemplate(const std::string& name) const;
    // A template by path inside assets/ ("templates/Boy.json"), loaded on first use and kept;
    // empty (after one log line) when absent or broken.
    TemplateRef LoadTemplateAt(const std::string& relativePath);
    // A picture (PNG or SVG) by path inside assets/; nothing when there is none (one log line).
    std::optional<AssetPath> LoadPicture(const std::string& relativePath) const;
    size_t TemplateCount() const;

    // The scene names in build order (index 0 first).
    const std::vector<std::string>& BuildScenes();
    // Builds the named scene's objects into the scene. Returns false after one log line, with
    // the scene unchanged.
    bool LoadSceneInto(Scene& scene, const std::string& sceneName);
    // The named scene's root objects, fully built but not yet placed (a loader can check the
    // file before clearing the running scene). Returns false after one log line.
    bool BuildScene(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>& roots);
    // Builds an object tree from JSON (objects of a scene file or a template). Null on failure,
    // with `error` naming the file and the field.
    std::unique_ptr<GameObject> BuildTree(const nlohmann::json& data, const std::string& fileName, std::string& error);

private:
    struct Impl;
    Engine& engine_;
    std::string assetsDir_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
