#pragma once

namespace game {

// The stored-settings keys owned by the game core.
class CoreKeys {
public:
    CoreKeys() = delete;

    // int: the number of the level to play next, from 1.
    static constexpr const char* LEVELS_KEY = "LEVELS_KEY";
    // int: 0 sends the next start of the game scene straight into play; 1 or missing stays on the menu.
    static constexpr const char* MENU = "menu";
    // int: the tutorial state; -1 after the first start.
    static constexpr const char* HAS_TUTORIAL_SHOWN = "HAS_TUTORIAL_SHOWN";
    // string: the local date and time of the last advertisement, as the platform writes it.
    static constexpr const char* LAST_ADV_SHOW_TIME = "lastAdvShowTime";
    // int: the levels won at least once, one bit a level: bit 0 is level 1, bit 12 level 13. Written
    // on every win; made once at start from LEVELS_KEY on an install that had none (the levels below
    // the stored number count as won). See LevelProgress.
    static constexpr const char* SOLVED_LEVELS = "SOLVED_LEVELS";
    // int: 1 once the "All stories finished!" page has been shown; it shows only once.
    static constexpr const char* STORIES_FINISHED_SHOWN = "STORIES_FINISHED_SHOWN";
};

}  // namespace game
