#pragma once

#include <chrono>

#include "platform/services/HttpProbe.h"

namespace platform {

// The HTTP probe over libcurl. A GET that stops as soon as the answer's status line and headers
// are in: the body is never read. Only http and https addresses are followed (redirects too, a
// few at most); anything else, a failed lookup or connection, a time-out or a status of 400 or
// more answers false. A name under the reserved "invalid" domain is answered false without a
// lookup.
class CurlHttpProbe final : public HttpProbe {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{3000};
        std::chrono::milliseconds total{5000};
    };

    CurlHttpProbe();
    explicit CurlHttpProbe(Timeouts timeouts);

    bool Open(const std::string& address) override;
    const Timeouts& GetTimeouts() const { return timeouts_; }

private:
    Timeouts timeouts_;
};

}  // namespace platform
