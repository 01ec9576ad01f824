#pragma once

#include "core/GameComponents.h"

namespace testsupport {

// Resets every static of the game when made and again when it goes, so a test starts from, and
// leaves behind, the statics of a fresh process. Declared before a fixture's engine, it is made
// before the engine and goes after it.
class CleanStatics {
public:
    CleanStatics() { game::ResetAllStatics(); }
    ~CleanStatics() { game::ResetAllStatics(); }
    CleanStatics(const CleanStatics&) = delete;
    CleanStatics& operator=(const CleanStatics&) = delete;
};

}  // namespace testsupport
