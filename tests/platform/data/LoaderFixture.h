#pragma once

#include <memory>
#include <string>

#include "AllFields.h"
#include "Bell.h"
#include "Marker.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"

namespace loadertest {

// The folder of one loader fixture under tests/data/loader ("good", "bad/bad_json").
inline std::string FixtureDir(const std::string& name) { return std::string(SF_TEST_DATA_DIR) + "/loader/" + name; }

// A headless engine reading its content from a fixture folder ("" for none), with the loader's
// test components registered.
inline std::unique_ptr<platform::Engine> MakeEngine(const std::string& fixture) {
    platform::Engine::Options options;
    options.assetsDir = fixture.empty() ? std::string() : FixtureDir(fixture);
    auto engine = std::make_unique<platform::Engine>(options);
    engine->Registry().Register<AllFields>("AllFields");
    engine->Registry().Register<Marker>("Marker");
    engine->Registry().Register<Bell>("Bell");
    return engine;
}

}  // namespace loadertest
