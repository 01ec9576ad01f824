/*
 * Turns the outcome of one HTTP request into a yes or no. The caller gets the same false for an
 * absent probe, an empty address and an exception, so each of these writes its own log line to
 * tell them apart.
 */
#include "services/CNetwork.h"

#include <exception>
#include <memory>

#include "core/CONSTANT.h"
#include "platform/log/Log.h"
#include "platform/services/Application.h"
#include "platform/services/HttpProbe.h"
#include "platform/services/OutsideServices.h"

namespace game {

bool CNetwork::HasInternet() {
    platform::Application* application = platform::Application::Current();
    // The shared pointer keeps the probe alive through the blocking request, even if the
    // application lets go of its own.
    const std::shared_ptr<platform::HttpProbe> probe = application ? application->Outside().http : nullptr;
    if (!probe) {
        platform::Log::Line("CNetwork: no HTTP probe here; answering no connection");
        return false;
    }
    if (CONSTANT::PROBE_URL.empty()) {
        platform::Log::Line("CNetwork: no probe address in the build settings; answering no connection");
        return false;
    }
    try {
        return probe->Open(CONSTANT::PROBE_URL);
    } catch (const std::exception& e) {
        platform::Log::Line(std::string("CNetwork: the probe failed: ") + e.what());
    } catch (...) {
        platform::Log::Line("CNetwork: the probe failed");
    }
    return false;
}

}  // namespace game
