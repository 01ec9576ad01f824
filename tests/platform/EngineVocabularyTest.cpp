/*
 * Scans the sources under src/platform for words that belong to the game and fails with a list of
 * the places where they occur. A line is cut into lowercase words, which are looked up singly and
 * as neighbouring pairs in two fixed sets. One test runs that lookup on sample lines to pin down
 * what counts as a hit, and the other applies it to the real folder. Comments and strings are
 * scanned like code, since the lookup knows nothing of C++ syntax.
 */
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Words that belong to the game, not to the engine under it. Identifiers are split into words at
// case changes and digits, so "dropPointOnScreen" and "STORYFRAMES_DATA_DIR" are caught while
// "RunFrame" or "CountCharacters" are not.
const std::set<std::string> kGameWords = {
    "story", "stories", "storyframes", "kestrova", "tray", "trays", "piece", "pieces", "level", "levels",
    "incentive", "incentives", "coin", "coins", "pickup",
};
// Pairs of words that only mean something in the game.
const std::set<std::pair<std::string, std::string>> kGamePairs = {{"drop", "point"}, {"drop", "points"}};

// Gathers letters and digits into a word and closes it at any other character or at an inner
// boundary, so "Level1(Clone)" gives level, 1, clone. Underscores separate words too.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    const auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < line.size(); ++i) {
        // The <cctype> tests need a value in unsigned char range; a negative char, as in UTF-8
        // text, would be undefined behaviour.
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (!std::isalnum(c)) {
            flush();
            continue;
        }
        if (!word.empty()) {
            // A non-empty word means the character before this one was just added to it, so i is
            // at least 1 here.
            const unsigned char prev = static_cast<unsigned char>(line[i - 1]);
            // Looking one ahead keeps a run of capitals together: in HTTPServer the cut falls
            // before the S because an e follows, giving http and server.
            const bool next_lower = i + 1 < line.size() && std::islower(static_cast<unsigned char>(line[i + 1]));
            // lower->Upper ("runFrame"), UPPER->Upper+lower ("HTTPServer"), letters<->digits.
            if ((std::isupper(c) && (std::islower(prev) || (std::isupper(prev) && next_lower))) ||
                (std::isdigit(c) != 0) != (std::isdigit(prev) != 0))
                flush();
        }
        word.push_back(static_cast<char>(std::tolower(c)));
    }
    flush();
    return words;
}

// The game words of one line, as "word" or "word word".
std::vector<std::string> GameWordsIn(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    std::vector<std::string> found;
    for (size_t i = 0; i < words.size(); ++i) {
        if (kGameWords.count(words[i]) != 0) found.push_back(words[i]);
        // A pair must be adjacent in the word list, so "drop the point" is no hit, but punctuation
        // between the two words does not part them.
        if (i + 1 < words.size() && kGamePairs.count({words[i], words[i + 1]}) != 0)
            found.push_back(words[i] + " " + words[i + 1]);
    }
    return found;
}

TEST(EngineVocabularyTest, TheScanCatchesGameWordsInIdentifiersAndTextOnly) {
    const struct {
        const char* line;
        const char* found;  // the game words, comma separated
    } cases[] = {
        {"constexpr const char* kDataDirEnv = \"STORYFRAMES_DATA_DIR\";", "storyframes"},
        {"std::function<void()> dropPointOnScreen;", "drop point"},
        {"// press on the tray piece", "tray,piece"},
        {"SDL_GetPrefPath(\"Kestrova\", \"StoryFrames\")", "kestrova,story"},
        {"GameObject& level = CreateObject(\"Level1(Clone)\");", "level,level"},
        {"void RunFrame(); int CountCharacters(); // a frame, a page, a point", ""},
        {"double frameStep = 1.0 / 60.0;  // drop the point", ""},
        {"SDL_HINT_VIDEO_X11_NET_WM; HTTPServer; endOfFrame_", ""},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& w : GameWordsIn(c.line)) joined += (joined.empty() ? "" : ",") + w;
        EXPECT_EQ(joined, c.found) << c.line;
    }
}

TEST(EngineVocabularyTest, TheEngineSourcesHaveNoGameWord) {
    const fs::path engine = fs::path(SF_SOURCE_DIR) / "src" / "platform";
    ASSERT_TRUE(fs::is_directory(engine)) << engine;
    size_t files = 0;
    std::ostringstream leaks;
    for (const auto& entry : fs::recursive_directory_iterator(engine)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (const std::string& w : GameWordsIn(line))
                leaks << fs::relative(entry.path(), SF_SOURCE_DIR).string() << ":" << n << ": \"" << w << "\"\n";
    }
    // An empty folder would yield no leaks and pass the check below, so the count has to show that
    // there was something to scan.
    EXPECT_GT(files, 0u) << "nothing was scanned";
    EXPECT_EQ(leaks.str(), "") << "the engine speaks of the game";
}

}  // namespace
