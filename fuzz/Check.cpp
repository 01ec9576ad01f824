/*
 * Ends the process with a message on stderr when a condition does not hold.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTargets.h"

namespace fuzz {

void Check(bool holds, std::string_view what) {
    if (holds) return;
    // A string_view need not end in a null, which %s relies on, hence the copy.
    std::fprintf(stderr, "fuzz check failed: %s\n", std::string(what).c_str());
    std::abort();
}

}  // namespace fuzz
