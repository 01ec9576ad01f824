/*
 * Passes quitting, outside services and address opening on to the engine, and reads the time; a
 * replacement opener or clock takes precedence when set. One process-wide pointer lets code
 * without an engine reference find the current instance.
 */
#include "platform/services/Application.h"

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/system/Backend.h"

namespace platform {

namespace {

Application*& CurrentSlot() {
    static Application* current = nullptr;
    return current;
}

}  // namespace

Application::Application(Engine& engine) : engine_(engine) {}

Application::~Application() {
    // Another instance may have become current since, and it must stay reachable.
    if (Current() == this) SetCurrent(nullptr);
}

Application* Application::Current() { return CurrentSlot(); }

void Application::SetCurrent(Application* application) { CurrentSlot() = application; }

void Application::Quit() { engine_.Quit(); }

OutsideServices& Application::Outside() { return engine_.Outside(); }

bool Application::OpenUrl(const std::string& address) {
    if (opener_) return opener_(address);
    std::string error;
    if (!engine_.GetBackend().GetDesktop().OpenUrl(address, error)) {
        Log::Line("Could not open " + address + ": " + error);
        return false;
    }
    return true;
}

bool Application::ParsePlatform(const std::string& name, RuntimePlatform& out) {
    if (name == "desktop") {
        out = RuntimePlatform::Desktop;
    } else if (name == "android") {
        out = RuntimePlatform::Android;
    } else if (name == "ios") {
        out = RuntimePlatform::IPhone;
    } else {
        // An unknown name leaves out as the caller had it.
        return false;
    }
    return true;
}

std::time_t Application::Now() const { return clock_ ? clock_() : std::time(nullptr); }

std::tm Application::LocalTime() const {
    const std::time_t now = Now();
    std::tm local{};
    // Fills the caller's own buffer, where localtime would return a shared one.
    localtime_r(&now, &local);
    return local;
}

}  // namespace platform
