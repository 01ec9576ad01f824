#include "platform/scene/Ref.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void FailEmptyRefAccess(const char* where) {
    // Straight to stderr: the log may itself be what is broken, and nothing after this runs.
    std::fprintf(stderr, "error: an empty handle was dereferenced (its target was removed or never set) in %s\n",
                 where);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform
