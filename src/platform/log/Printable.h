#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text from a file made safe for one log or error line: printable ASCII and well-formed UTF-8
// stay as they are; control characters, stray bytes and broken sequences become "\xNN".
std::string Printable(std::string_view text);

}  // namespace platform
