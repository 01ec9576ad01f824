// Leaks one block of its own on purpose and ends with exit code 0: under the leak checker, with
// tools/lsan.supp in force, the run must still fail. The leak is made in a function of ours that
// also calls into the system's libraries, as the game's own code would.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log/Printable.h"

namespace {

void* volatile kept = nullptr;

__attribute__((noinline)) void ForgetABlockOfOurs() {
    const std::string text = platform::Printable("a block the game forgot");
    char* block = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(block, text.c_str(), text.size() + 1);
    kept = block;
    kept = nullptr;
}

}  // namespace

int main() {
    ForgetABlockOfOurs();
    return 0;
}
