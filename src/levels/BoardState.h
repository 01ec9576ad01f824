#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

class StoryScript;

// One player's move on the board, in the words of an automation script: a tray piece dropped on a
// drop point, or a placed piece tapped away (`piece` empty; `tap` presses the piece where it takes
// taps, as a player does).
struct BoardMove {
    std::string piece;
    int frame = 1;
    int point = 1;

    std::string Script() const;
    // The move from its script line ("drag PIECE FRAME POINT" or "tap FRAME POINT"); nothing for
    // any other text.
    static std::optional<BoardMove> FromScript(const std::string& line);
    bool operator==(const BoardMove&) const = default;
};

// What the player sees of a level's board: per story frame, which drop points it has, who stands
// on each, whether its picture covers them, and the picture. The level check names its states
// by Key, and the shipped solutions are looked up by it during play.
struct BoardState {
    static constexpr int kFrames = 2;
    static constexpr int kPoints = 3;

    struct Frame {
        std::array<bool, kPoints> present{};
        std::array<std::string, kPoints> occupants;
        bool covered = false;
        std::string picture;
    };
    std::array<Frame, kFrames> frames;
    bool running = false;  // false when there was no level to look at

    static BoardState Of(const StoryScript* script);
    // The state's identity: the occupants per point and the picture of each frame.
    std::string Key() const;
    // Every move the player can make here: a drop of any of `pieces` on a free point and a tap on
    // any placed piece, neither under a covering picture. A drop on a taken point is left out:
    // the point keeps its first occupant.
    std::vector<BoardMove> Moves(const std::vector<std::string>& pieces) const;

    // An object's template name: copies carry the engine's "(Clone)" after it.
    static std::string TemplateName(std::string objectName);
};

}  // namespace game
