/*
 * Turns JSON files under the assets folder into object trees and keeps the template trees for
 * lookup by name or path. Trees are made in two passes: TreeBuilder first builds the objects, then
 * LoadFields fills their fields through a FileLoadContext that knows this library and the new
 * roots. Lookups and scene or tree building first make sure the templates folder has been scanned,
 * because fields may refer to templates. Templates stay owned here and go out as handles, while
 * scene roots and single trees pass to the caller. The folder listing, the template maps and the
 * build list are filled on first need and shared by later calls.
 */
#include "platform/data/AssetLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "platform/Engine.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/FileLoadContext.h"
#include "platform/data/JsonText.h"
#include "platform/data/TreeBuilder.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemplatesFolder = "templates";
constexpr const char* kBuildList = "scenes/build.json";

// How messages name a file: the way a content author sees it, whatever the install folder.
std::string Shown(const std::string& relativePath) { return "assets/" + relativePath; }

// Different spellings of one path must meet at the same nameByPath key:
// "templates/./a/../Boy.json" becomes "templates/Boy.json". The work is done on the text alone,
// without looking at the disk.
std::string Normal(const std::string& relativePath) { return fs::path(relativePath).lexically_normal().generic_string(); }

// One file as JSON; false with `error` naming the file (and for bad JSON the byte it broke at).
bool ReadJson(const std::string& absolutePath, const std::string& shown, nlohmann::json& out, std::string& error) {
    // Opened as binary so that a byte position in a parse error matches the file on disk, with no
    // line ending translation.
    std::ifstream in(absolutePath, std::ios::binary);
    if (!in) {
        error = shown + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (ParseJsonText(text.str(), out, error)) return true;
    error = shown + ": " + error;
    return false;
}

// The handles come in the order of the roots and own nothing; the vector passed in keeps the
// objects.
std::vector<Ref<GameObject>> RefsOf(const std::vector<std::unique_ptr<GameObject>>& roots) {
    std::vector<Ref<GameObject>> refs;
    refs.reserve(roots.size());
    for (const auto& root : roots) refs.push_back(root->Self());
    return refs;
}

}  // namespace

struct AssetLibrary::Impl {
    struct Template {
        std::unique_ptr<GameObject> root;
        std::string shownFile;
        std::string relativePath;  // "" for templates added from memory
    };
    // Where a template comes from, already parsed.
    struct Source {
        std::string shownFile;
        std::string relativePath;
        nlohmann::json data;
    };

    // Owns the template trees, keyed by the exact name of their root. Erasing an entry destroys
    // its tree.
    std::map<std::string, Template> byName;
    // Every file and folder under assets/ by its relative path, listed at the first Exists.
    std::optional<std::unordered_set<std::string>> listing;
    // Filled once a batch has loaded completely, so a path found here has a usable template in
    // byName. Templates added from memory have no path and are not listed.
    std::map<std::string, std::string> nameByPath;  // normalised relative path to template name
    bool scanned = false;
    bool buildListRead = false;
    std::vector<std::string> buildScenes;

    // Adds the templates of `sources`; returns how many failed (each logged once).
    //
    // Templates may name each other, so every tree is built and listed before any field is
    // loaded. When a template fails while loading fields, the others of the batch may already
    // hold a handle to it; the batch is then built again without it, so such a reference turns
    // into a clear "no template" error instead of a silently empty handle.
    size_t AddSources(const AssetLibrary& library, Engine& engine, const std::vector<Source>& sources) {
        // Each round starts over with the sources not yet dropped. With A, B and C where B fails
        // on a field, the first round drops B and erases the three trees, and the second builds A
        // and C afresh. A further round happens only after at least one more drop, so the loop
        // ends.
        size_t failures = 0;
        std::vector<bool> dropped(sources.size(), false);
        // A dropped source is skipped in later rounds, so it is logged and counted once.
        auto drop = [&](size_t index, const std::string& message) {
            Log::Line(message);
            dropped[index] = true;
            ++failures;
        };
        for (;;) {
            struct Pending {
                size_t source;
                std::string name;
                std::unique_ptr<TreeBuilder> builder;
            };
            std::vector<Pending> batch;
            for (size_t i = 0; i < sources.size(); ++i) {
                if (dropped[i]) continue;
                const Source& source = sources[i];
                auto builder = std::make_unique<TreeBuilder>(engine, source.shownFile);
                std::unique_ptr<GameObject> root = builder->Build(source.data, "root");
                if (root == nullptr) {
                    drop(i, builder->Error());
                    continue;
                }
                const std::string name = root->Name();
                // The name may belong to an earlier call or to an earlier source of this batch;
                // either way the template already there stays.
                if (auto existing = byName.find(name); existing != byName.end()) {
                    drop(i, source.shownFile + ": a template named \"" + name + "\" is already defined in " +
                                existing->second.shownFile + "; this one is left out");
                    continue;
                }
                root->MarkAsTemplate();
                byName[name] = Template{std::move(root), source.shownFile, source.relativePath};
                batch.push_back({i, name, std::move(builder)});
            }

            // The loop goes on after a failure, so one round reports each source of the batch
            // whose fields do not load.
            bool anyFailed = false;
            for (Pending& p : batch) {
                FileLoadContext context(library, {byName[p.name].root->Self()}, FileLoadContext::Paths::FromRoot);
                if (!p.builder->LoadFields(context)) {
                    drop(p.source, p.builder->Error());
                    anyFailed = true;
                }
            }
            // Paths are recorded only now, when no tree of the batch will be thrown away again.
            if (!anyFailed) {
                for (const Pending& p : batch)
                    if (!sources[p.source].relativePath.empty()) nameByPath[sources[p.source].relativePath] = p.name;
                return failures;
            }
            // The good trees go too, since they may hold handles to a failed one. If they stayed,
            // their sources would clash with their own names in the next round.
            for (const Pending& p : batch) byName.erase(p.name);
        }
    }
};

AssetLibrary::AssetLibrary(Engine& engine, std::string assetsDir)
    : engine_(engine), assetsDir_(std::move(assetsDir)), impl_(std::make_unique<Impl>()) {}

AssetLibrary::~AssetLibrary() = default;

// Compares whole pieces between slashes: "a..b/c.json" passes, while "a/../b.json" is refused even
// though it would end up inside.
bool AssetLibrary::StaysInside(const std::string& relativePath) {
    if (relativePath.empty()) return false;
    // Asked for every asset path a scene names, so by the string rather than as a path: no root
    // and no ".." between the slashes.
    if (relativePath.front() == '/') return false;
    // Without a further slash, end becomes the length of the string and start then steps past it,
    // which ends the loop. After a trailing slash start equals the length, a position compare
    // still accepts with an empty piece.
    for (size_t start = 0; start <= relativePath.size();) {
        const size_t end = std::min(relativePath.find('/', start), relativePath.size());
        if (relativePath.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// An empty result stands for an unset assets folder, a path that leads outside, a missing entry
// and a file system error alike. A folder resolves just as a file does.
std::string AssetLibrary::Resolve(const std::string& relativePath) const {
    if (assetsDir_.empty() || !StaysInside(relativePath)) return "";
    std::error_code ec;
    const fs::path full = fs::path(assetsDir_) / fs::path(relativePath);
    // The overloads taking an error code report a failure through it instead of throwing.
    if (!fs::exists(full, ec) || ec) return "";
    const fs::path absolute = fs::absolute(full, ec);
    if (ec) return "";
    return absolute.lexically_normal().string();
}

bool AssetLibrary::Exists(const std::string& relativePath) const {
    if (assetsDir_.empty() || !StaysInside(relativePath)) return false;
    if (!impl_->listing) {
        // The listing is put in place before the walk, so it is made once even if the walk stops
        // early. A partial listing costs speed but not correctness, because a path it lacks is
        // still looked for on disk.
        auto& listing = impl_->listing.emplace();
        std::error_code ec;
        const fs::path root(assetsDir_);
        // Linked folders are not walked into (they may loop); paths through them are found on disk.
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            listing.insert(it->path().lexically_relative(root).generic_string());
    }
    // A hit is answered without touching the disk. A spelling such as "scenes//a.json" is not in
    // the listing and falls through to Resolve.
    if (impl_->listing->count(relativePath) != 0) return true;
    return !Resolve(relativePath).empty();
}

bool AssetLibrary::LoadTemplates() {
    // Set before the work starts, so that a FindTemplate on this library while fields are being
    // loaded does not begin the scan again.
    impl_->scanned = true;
    // Having no assets folder, or no templates folder in it, is a valid empty library and counts
    // as success.
    if (assetsDir_.empty()) return true;
    std::error_code ec;
    const fs::path folder = fs::path(assetsDir_) / kTemplatesFolder;
    if (!fs::is_directory(folder, ec)) return true;

    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that trouble with one entry does not end the walk. A failing
        // increment does end it, and ec then stays set for the log line and the result below.
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || it->path().extension() != ".json") continue;
        const std::string relative = Normal((fs::path(kTemplatesFolder) / it->path().lexically_relative(folder)).string());
        // Files already loaded are passed over, so a repeated call reads new files and those that
        // failed before.
        if (impl_->nameByPath.count(relative) == 0) files.push_back(relative);
    }
    if (ec) Log::Line(Shown(kTemplatesFolder) + ": could not be listed completely (" + ec.message() + ")");
    // Sorted, so that which of two clashing files wins does not depend on the file system.
    std::sort(files.begin(), files.end());

    size_t failures = 0;
    std::vector<Impl::Source> sources;
    for (const std::string& relative : files) {
        Impl::Source source{Shown(relative), relative, {}};
        std::string error;
        if (!ReadJson(Resolve(relative), source.shownFile, source.data, error)) {
            Log::Line(error);
            // An unreadable file counts as a failure, but the remaining files are still loaded.
            ++failures;
            continue;
        }
        sources.push_back(std::move(source));
    }
    // The files go in as one batch so that templates can name each other whatever their order.
    failures += impl_->AddSources(*this, engine_, sources);
    return failures == 0 && !ec;
}

// The disk scan comes first, so a template file on disk keeps its name and an addition with the
// same name is refused. The empty path keeps the addition out of nameByPath, so it is found by
// name but not through LoadTemplateAt.
bool AssetLibrary::AddTemplate(const nlohmann::json& data, const std::string& fileName) {
    if (!impl_->scanned) LoadTemplates();
    return impl_->AddSources(*this, engine_, {Impl::Source{fileName, "", data}}) == 0;
}

TemplateRef AssetLibrary::FindTemplate(const std::string& name) const {
    // The first lookup reads the templates from disk; the library itself stays the same one.
    if (!impl_->scanned) const_cast<AssetLibrary*>(this)->LoadTemplates();
    auto it = impl_->byName.find(name);
    if (it == impl_->byName.end()) return {};
    return TemplateRef{it->second.root->Self()};
}

// Reads the templates first if needed, so 0 means that none could be loaded or none exist, not
// that the scan is still to come.
size_t AssetLibrary::TemplateCount() const {
    if (!impl_->scanned) const_cast<AssetLibrary*>(this)->LoadTemplates();
    return impl_->byName.size();
}

// Files under templates/ that loaded in the scan are answered from nameByPath. The rest of the
// method serves .json files elsewhere under assets/, files added since, and files that failed
// earlier, which are tried again at each call.
TemplateRef AssetLibrary::LoadTemplateAt(const std::string& relativePath) {
    if (!impl_->scanned) LoadTemplates();
    if (!StaysInside(relativePath)) {
        Log::Line("The template path \"" + relativePath + "\" leads outside assets/; nothing was loaded");
        return {};
    }
    const std::string relative = Normal(relativePath);
    if (auto known = impl_->nameByPath.find(relative); known != impl_->nameByPath.end()) return FindTemplate(known->second);

    const std::string path = Resolve(relative);
    if (path.empty()) {
        Log::Line("There is no template file " + Shown(relative));
        return {};
    }
    if (fs::path(relative).extension() != ".json") {
        Log::Line(Shown(relative) + ": not a template file (templates are .json files)");
        return {};
    }
    Impl::Source source{Shown(relative), relative, {}};
    std::string error;
    if (!ReadJson(path, source.shownFile, source.data, error)) {
        Log::Line(error);
        return {};
    }
    if (impl_->AddSources(*this, engine_, {std::move(source)}) != 0) return {};
    // AddSources reported no failure, so it has recorded this normalised path and the lookup finds
    // the root's name, which may differ from the file name.
    return FindTemplate(impl_->nameByPath[relative]);
}

const std::vector<std::string>& AssetLibrary::BuildScenes() {
    if (impl_->buildListRead) return impl_->buildScenes;
    // Set before reading, so a missing or broken file is logged once and later calls return the
    // same empty list.
    impl_->buildListRead = true;
    const std::string shown = Shown(kBuildList);
    const std::string path = Resolve(kBuildList);
    if (path.empty()) {
        Log::Line(shown + " is missing; the build list is empty");
        return impl_->buildScenes;
    }
    nlohmann::json data;
    std::string error;
    if (!ReadJson(path, shown, data, error)) {
        Log::Line(error + "; the build list is empty");
        return impl_->buildScenes;
    }
    // Returns the member list, which is still empty here because the names are collected in a
    // local vector and moved in at the end. One bad entry therefore empties the whole list.
    auto fail = [&](const std::string& message) -> const std::vector<std::string>& {
        Log::Line(shown + ": " + message + "; the build list is empty");
        return impl_->buildScenes;
    };
    if (!data.is_object()) return fail("expected an object, found " + fielddetail::Describe(data));
    // Unknown keys are refused, so a misspelled one is reported by name rather than ignored.
    for (const auto& [key, value] : data.items())
        if (key != "scenes") return fail("unknown key \"" + key + "\"");
    auto scenes = data.find("scenes");
    if (scenes == data.end()) return fail("\"scenes\" is missing");
    if (!scenes->is_array()) return fail("\"scenes\": expected an array of scene names, found " + fielddetail::Describe(*scenes));
    std::vector<std::string> names;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const nlohmann::json& entry = (*scenes)[i];
        if (!entry.is_string() || entry.get<std::string>().empty())
            return fail("scenes[" + std::to_string(i) + "]: expected a scene name, found " + fielddetail::Describe(entry));
        names.push_back(entry.get<std::string>());
    }
    // A listed scene without a file stays listed, so that the other indices keep their meaning.
    for (size_t i = 0; i < names.size(); ++i)
        if (!Exists("scenes/" + names[i] + ".json"))
            Log::Line(shown + ": scenes[" + std::to_string(i) + "] \"" + names[i] + "\": there is no scene file " +
                      Shown("scenes/" + names[i] + ".json"));
    impl_->buildScenes = std::move(names);
    return impl_->buildScenes;
}

// The objects are first built in full and then get their fields, so that a field can refer to an
// object further down the file. The caller's roots are replaced only on success; on a failure the
// partly built objects are destroyed and roots stays as it was.
bool AssetLibrary::BuildScene(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>& roots) {
    if (!impl_->scanned) LoadTemplates();
    const std::string relative = "scenes/" + sceneName + ".json";
    const std::string shown = Shown(relative);
    // An empty name would otherwise look for "scenes/.json". A name containing a ".." segment
    // comes back empty from Resolve and is reported as a missing scene.
    const std::string path = sceneName.empty() ? std::string() : Resolve(relative);
    if (path.empty()) {
        Log::Line("There is no scene file " + shown);
        return false;
    }
    nlohmann::json data;
    std::string error;
    if (!ReadJson(path, shown, data, error)) {
        Log::Line(error);
        return false;
    }
    auto fail = [&](const std::string& message) {
        Log::Line(shown + ": " + message);
        return false;
    };
    if (!data.is_object()) return fail("expected an object with \"objects\", found " + fielddetail::Describe(data));
    for (const auto& [key, value] : data.items())
        if (key != "objects") return fail("unknown key \"" + key + "\"");
    auto objects = data.find("objects");
    if (objects == data.end()) return fail("\"objects\" is missing");
    if (!objects->is_array()) return fail("\"objects\": expected an array, found " + fielddetail::Describe(*objects));

    // One builder serves the whole file, so the single LoadFields call below covers the objects of
    // each root.
    TreeBuilder builder(engine_, shown);
    std::vector<std::unique_ptr<GameObject>> built;
    for (size_t i = 0; i < objects->size(); ++i) {
        std::unique_ptr<GameObject> root = builder.Build((*objects)[i], "objects[" + std::to_string(i) + "]");
        if (root == nullptr) {
            Log::Line(builder.Error());
            return false;
        }
        built.push_back(std::move(root));
    }
    // The handles are taken while built still holds the roots, before ownership moves to the
    // caller.
    FileLoadContext context(*this, RefsOf(built), FileLoadContext::Paths::FromRootNames);
    if (!builder.LoadFields(context)) {
        Log::Line(builder.Error());
        return false;
    }
    roots = std::move(built);
    return true;
}

bool AssetLibrary::LoadSceneInto(Scene& scene, const std::string& sceneName) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!BuildScene(sceneName, roots)) return false;
    // The scene is first touched here, after the file has proved good, and takes ownership of the
    // roots.
    scene.AdoptRoots(std::move(roots));
    return true;
}

// Works like BuildScene for a single tree, but hands its own failures back in error instead of
// logging them. The tree is neither marked as a template nor kept here, so the caller is its
// owner.
std::unique_ptr<GameObject> AssetLibrary::BuildTree(const nlohmann::json& data, const std::string& fileName,
                                                    std::string& error) {
    if (!impl_->scanned) LoadTemplates();
    TreeBuilder builder(engine_, fileName);
    std::unique_ptr<GameObject> root = builder.Build(data, "root");
    if (root == nullptr) {
        error = builder.Error();
        return nullptr;
    }
    FileLoadContext context(*this, {root->Self()}, FileLoadContext::Paths::FromRoot);
    if (!builder.LoadFields(context)) {
        error = builder.Error();
        return nullptr;
    }
    return root;
}

}  // namespace platform

namespace platform {

// Checks the ending and the presence of the file, but does not open it, so a damaged picture still
// gets a path.
std::optional<AssetPath> AssetLibrary::LoadPicture(const std::string& relativePath) const {
    const auto dot = relativePath.rfind('.');
    // "icons/Star.PNG" gives "png" after lowering and passes. With no dot the ending is empty, and
    // a dot in a folder name, as in "a.b/c", gives "b/c"; both are refused.
    std::string ext = dot == std::string::npos ? "" : relativePath.substr(dot + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != "png" && ext != "svg") {
        Log::Line("\"" + relativePath + "\" is not a picture (PNG or SVG)");
        return std::nullopt;
    }
    if (!Exists(relativePath)) {
        Log::Line("There is no picture at assets/" + relativePath);
        return std::nullopt;
    }
    // The path keeps the caller's spelling; the lowered copy served only the check.
    return AssetPath{relativePath};
}

}  // namespace platform
