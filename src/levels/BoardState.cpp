/*
 * Turns a level's board into plain values: a snapshot of its frames, a text key for it and the
 * moves open from it. Of reads the live objects through the script; Key and Moves then work on the
 * copy alone. Frames and points count from 1 in BoardMove and in script text but from 0 in the
 * arrays, hence the + 1 where they meet.
 */
#include "levels/BoardState.h"

#include <charconv>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "board/FrameView3Character.h"
#include "levels/StoryScript.h"

namespace game {

namespace {

// Accepts a word only if all of it is a number from 1 to `highest`: "0", "2x" and an empty word
// fail. `out` may be written even on failure ("2x" leaves 2), so the caller must discard it then.
bool ReadNumber(const std::string& word, int highest, int& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && out >= 1 && out <= highest;
}

std::string Joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    // The separator is left out while the text is still empty, which relies on the first word not
    // being empty; Key ensures that by writing "_" for a free point.
    for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
    return text;
}

}  // namespace

std::string BoardMove::Script() const {
    const std::string where = std::to_string(frame) + " " + std::to_string(point);
    return piece.empty() ? "tap " + where : "drag " + piece + " " + where;
}

std::optional<BoardMove> BoardMove::FromScript(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    BoardMove move;
    const bool drag = words.size() == 4 && words[0] == "drag";
    if (!drag && !(words.size() == 3 && words[0] == "tap")) return std::nullopt;
    if (drag) move.piece = words[1];
    // Index of the frame number, with the point right after it; the exact word counts tested above
    // keep both in range.
    const size_t at = drag ? 2 : 1;
    if (!ReadNumber(words[at], BoardState::kFrames, move.frame) || !ReadNumber(words[at + 1], BoardState::kPoints, move.point))
        return std::nullopt;
    return move;
}

std::string BoardState::TemplateName(std::string objectName) {
    constexpr std::string_view kSuffix = "(Clone)";
    // The size test keeps the subtraction from wrapping on short names. One suffix is removed, so
    // "Box(Clone)(Clone)" becomes "Box(Clone)".
    if (objectName.size() >= kSuffix.size() &&
        objectName.compare(objectName.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
        objectName.erase(objectName.size() - kSuffix.size());
    return objectName;
}

BoardState BoardState::Of(const StoryScript* script) {
    BoardState board;
    if (script == nullptr) return board;
    board.running = true;
    for (int f = 0; f < kFrames; ++f) {
        Frame& frame = board.frames[static_cast<size_t>(f)];
        if (const platform::SpriteRenderer* picture = script->FramePicture(f + 1)) frame.picture = picture->Sprite().path;
        const FrameView3Character* view = script->StoryFrame(f + 1);
        // A frame without a view keeps its picture but has no points present, so Moves offers
        // nothing there.
        if (view == nullptr) continue;
        frame.covered = view->covered;
        for (int p = 0; p < kPoints; ++p) {
            frame.present[static_cast<size_t>(p)] = view->DropPoint(std::to_string(p + 1)) != nullptr;
            const platform::Ref<platform::GameObject>* record = view->Record(p + 1);
            if (record != nullptr && *record) frame.occupants[static_cast<size_t>(p)] = TemplateName((*record)->Name());
        }
    }
    return board;
}

// Gives, for example, "1: Box,_ [day] | 2: _,_,_ [night]": absent points are skipped, free ones
// are "_", and a picture counts by file name without folder or extension. `covered` is not part of
// the key.
std::string BoardState::Key() const {
    std::string key;
    for (int f = 0; f < kFrames; ++f) {
        const Frame& frame = frames[static_cast<size_t>(f)];
        std::vector<std::string> points;
        for (int p = 0; p < kPoints; ++p)
            if (frame.present[static_cast<size_t>(p)])
                points.push_back(frame.occupants[static_cast<size_t>(p)].empty() ? "_" : frame.occupants[static_cast<size_t>(p)]);
        key += (f == 0 ? "" : " | ") + std::to_string(f + 1) + ": " + Joined(points, ",") + " [" +
               std::filesystem::path(frame.picture).stem().string() + "]";
    }
    return key;
}

std::vector<BoardMove> BoardState::Moves(const std::vector<std::string>& pieces) const {
    std::vector<BoardMove> moves;
    for (int f = 0; f < kFrames; ++f) {
        const Frame& frame = frames[static_cast<size_t>(f)];
        if (frame.covered) continue;
        for (int p = 0; p < kPoints; ++p) {
            if (!frame.present[static_cast<size_t>(p)]) continue;
            if (!frame.occupants[static_cast<size_t>(p)].empty()) {
                // The empty piece name is what makes Script write this move as a tap.
                moves.push_back({"", f + 1, p + 1});
                continue;
            }
            for (const std::string& piece : pieces) moves.push_back({piece, f + 1, p + 1});
        }
    }
    return moves;
}

}  // namespace game
