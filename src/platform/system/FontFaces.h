#pragma once

#include <string>
#include <vector>

namespace platform {

// Where font faces are looked for: the first existing file of each list wins; when no regular
// face exists the fallback is used (one log line). A bold face that is missing is drawn as the
// regular face made bold.
struct FontFaces {
    std::vector<std::string> regular;
    std::vector<std::string> bold;
    std::string fallbackRegular;
    std::string fallbackBold;

    // Comic Neue, from assets/fonts when the game ships it there, else the system's copy;
    // DejaVu Sans as the fallback.
    static FontFaces Defaults(const std::string& assetsDir);
};

}  // namespace platform
