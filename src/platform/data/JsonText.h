#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The deepest nesting of arrays and objects a content file may have. Shipped files stay far
// below it; much deeper data is never hand-written, and the library's recursive operations
// (printing, copying, comparing a value) would run out of stack on it.
constexpr size_t kMaxJsonDepth = 256;

// Parses the JSON text of a content file. False with `error` set to "bad JSON at byte N: <why>"
// (one printable line) for bad JSON or nesting deeper than kMaxJsonDepth; the depth is checked
// before anything is built, so no depth of input can exhaust the stack.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace platform
