#pragma once

#include <chrono>

#include "platform/services/HttpProbe.h"

namespace platform {

// The HTTP probe in a browser, over its fetch, which cannot block the page: Open starts a request
// on the address (unless one is under way) and answers at once with the last finished request's
// answer for it, false before the first. A request that does not finish within the time-out is
// cancelled and answers false. Only http and https addresses are asked; a name under the reserved
// "invalid" domain is answered false without a request. A page elsewhere that gives no CORS
// headers still counts as reached: the browser tells only that an answer came.
class FetchHttpProbe final : public HttpProbe {
public:
    explicit FetchHttpProbe(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) : timeout_(timeout) {}

    bool Open(const std::string& address) override;

private:
    std::chrono::milliseconds timeout_;
};

}  // namespace platform
