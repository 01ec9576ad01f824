// libFuzzer's entry for one target; SF_FUZZ_ENTRY names which (see fuzz/FuzzTargets.h).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::SF_FUZZ_ENTRY(data, size); }
