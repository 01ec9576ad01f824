#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The fuzz targets' entry points. Each takes one input, runs it through the game's own reader and
// aborts, naming what broke, when a promise of that reader does not hold; a crash or a sanitizer
// report aborts the same way. libFuzzer calls them from fuzz/FuzzMain.cpp, and the test suite runs
// the stored inputs through the same functions (tests/fuzz/).
namespace fuzz {

// The input as the player's settings.json.
int Settings(const uint8_t* data, size_t size);
// The input as a scene file and as a template file.
int Content(const uint8_t* data, size_t size);
// The input as an automation script.
int Script(const uint8_t* data, size_t size);

// Prints "fuzz check failed: <what>" and aborts unless `holds`.
void Check(bool holds, std::string_view what);

}  // namespace fuzz
