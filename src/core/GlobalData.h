#pragma once

namespace game {

// Flags the scene components share instead of calling each other: a writer raises one, the single
// component that acts on it polls it, lowers it at once and acts. They live for the whole process,
// so a scene reload sees whatever the previous scene left behind.
class GlobalData {
public:
    GlobalData() = delete;

    static inline bool isInGamePlay = false;
    static inline bool isGameOver = false;
    static inline bool isInPause = false;
    static inline bool isInPurchasePage = false;
    static inline bool Picked = false;
    static inline bool PlayersLive = false;
    static inline bool arrowOn = false;
    static inline bool checkStory = false;

    // The values a fresh process starts with.
    static void Reset() {
        isInGamePlay = isGameOver = isInPause = isInPurchasePage = false;
        Picked = PlayersLive = arrowOn = checkStory = false;
    }
};

}  // namespace game
