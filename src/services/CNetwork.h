#pragma once

#include <string>

namespace game {

// The connectivity probe: whether the probe page (a build setting, CONSTANT::PROBE_URL) opens.
// It blocks the caller for one request, bounded by the HTTP probe's time-outs.
class CNetwork {
public:
    CNetwork() = delete;

    // True when a read stream on the probe address opens; false on any failure, or when this run
    // has no HTTP probe or no probe address. Never throws.
    static bool HasInternet();
};

}  // namespace game
