#pragma once

#include "platform/sequence/Sequence.h"

namespace game {

// Waits shared by timed sequences, made once at start-up: `co_await PV::wait_4s;`.
class PV {
public:
    PV() = delete;

    static inline const platform::Wait wait_4s{4.0f};
};

}  // namespace game
