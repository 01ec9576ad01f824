#pragma once

#include <string>

namespace platform {

// A blocking HTTP read, as far as opening it: whether a read stream on an address opens (the
// server answers with a success status). Never throws; blocks for at most its time-outs.
class HttpProbe {
public:
    virtual ~HttpProbe() = default;
    virtual bool Open(const std::string& address) = 0;
};

}  // namespace platform
