// The fuzz targets' stored inputs, through the targets' own entry points (fuzz/FuzzTargets.h): the
// inputs that once broke a reader (tests/fuzz/<target>/) and the seed corpus the fuzzers start from
// (the shipped content, the win scripts, the settings examples). An input that breaks a promise
// aborts the run, naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const uint8_t*, size_t);
    std::vector<fs::path> folders;
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

std::vector<fs::path> FilesUnder(const std::vector<fs::path>& folders) {
    std::vector<fs::path> files;
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzInputsTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzInputsTest, EveryStoredInputKeepsTheReadersPromises) {
    const Target& target = GetParam();
    const std::vector<fs::path> files = FilesUnder(target.folders);
    ASSERT_FALSE(files.empty()) << target.name << " has no stored inputs";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(in.good() || in.eof()) << "cannot read " << file;
        EXPECT_EQ(target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

const fs::path kSource = SF_SOURCE_DIR;

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzInputsTest,
    ::testing::Values(Target{"settings", fuzz::Settings, {kSource / "tests/fuzz/settings", kSource / "fuzz/corpus/settings"}},
                      Target{"content", fuzz::Content,
                             {kSource / "tests/fuzz/content", kSource / "assets/scenes", kSource / "assets/templates"}},
                      Target{"script", fuzz::Script, {kSource / "tests/fuzz/script", kSource / "tests/e2e/scripts"}}),
    [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

// The harness itself can fail: a broken promise stops the run with the reason.
TEST(FuzzCheckDeathTest, ABrokenPromiseAbortsNamingIt) {
    EXPECT_DEATH(fuzz::Check(false, "the example promise"), "fuzz check failed: the example promise");
}

}  // namespace
