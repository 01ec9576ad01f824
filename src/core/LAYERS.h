#pragma once

namespace game {

// The object layers that have names; see CONSTANT for the same numbers.
class LAYERS {
public:
    LAYERS() = delete;

    static constexpr int PLAYER_LAYER = 8;
    static constexpr int PLATFORM_LAYER = 9;
    static constexpr int RUBY_LAYER = 10;
};

}  // namespace game
