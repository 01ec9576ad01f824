// The content loader over one file, as a scene (with the shipped templates at hand) and as a
// template of its own: any bytes either build or give one log line that names the file, and no
// line of the log spans two lines.
#include <memory>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzTargets.h"
#include "core/GameComponents.h"
#include "demo/DemoComponents.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "smoke/SmokeComponents.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// A content folder that shows the shipped one through links, except for its scenes (only the
// fuzzed one) and, in `onlyFuzzedTemplate`, its templates (only the fuzzed one as well).
fs::path ContentFolder(const std::string& name, bool onlyFuzzedTemplate) {
    const fs::path shipped = SF_ASSETS_DIR;
    const fs::path folder = ScratchFolder() / name;
    fs::create_directories(folder / "scenes");
    if (onlyFuzzedTemplate) fs::create_directories(folder / "templates");
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const fs::path part = entry.path().filename();
        if (part == "scenes" || (onlyFuzzedTemplate && part == "templates")) continue;
        fs::create_directory_symlink(entry.path(), folder / part);
    }
    return folder;
}

struct Loader {
    Loader() {
        platform::Log::SetStdout(false);
        platform::Engine::Options options;
        options.assetsDir = ContentFolder("content", false).string();
        engine = std::make_unique<platform::Engine>(options);
        examples::RegisterSmokeComponents(engine->Registry());
        examples::RegisterDemoComponents(engine->Registry());
        game::RegisterAllComponents(engine->Registry());
        Check(engine->Assets().LoadTemplates(), "the shipped templates load");
        templateFolder = ContentFolder("template", true);
    }
    std::unique_ptr<platform::Engine> engine;
    fs::path templateFolder;
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
}

void CheckLog(const platform::LogCapture& log, bool failed, const std::string& shownFile) {
    bool named = false;
    for (const platform::Log::Entry& entry : log.Entries()) {
        Check(entry.text.find('\n') == std::string::npos, "a log line is one line: " + entry.text);
        named = named || entry.text.find(shownFile) != std::string::npos;
    }
    if (failed) Check(named, "a failure names " + shownFile);
}

}  // namespace

int Content(const uint8_t* data, size_t size) {
    Loader& loader = TheLoader();
    platform::AssetLibrary& assets = loader.engine->Assets();
    {
        WriteBytes(fs::path(assets.AssetsDir()) / "scenes" / "fuzz.json", data, size);
        platform::LogCapture log;
        std::vector<std::unique_ptr<platform::GameObject>> roots;
        const bool built = assets.BuildScene("fuzz", roots);
        Check(built || roots.empty(), "a scene that failed hands back no objects");
        CheckLog(log, !built, "assets/scenes/fuzz.json");
    }
    {
        WriteBytes(loader.templateFolder / "templates" / "fuzz.json", data, size);
        platform::LogCapture log;
        platform::AssetLibrary library(*loader.engine, loader.templateFolder.string());
        const bool loaded = library.LoadTemplates();
        Check(loaded == (library.TemplateCount() == 1), "a template loads, or is left out");
        CheckLog(log, !loaded, "assets/templates/fuzz.json");
    }
    return 0;
}

}  // namespace fuzz
