#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace platform {

class Engine;
struct OutsideServices;

enum class RuntimePlatform { Desktop, Android, IPhone };

// The application's own services: quit, open an address, which platform this is, the local clock.
class Application {
public:
    explicit Application(Engine& engine);
    ~Application();  // stops being the current one
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Quit();
    // Opens the address in the user's browser (through the backend's desktop: an off-screen run
    // logs it instead). Returns false after one log line when it cannot.
    bool OpenUrl(const std::string& address);
    // Replaces how addresses are opened (tests watch what would have opened).
    void SetUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

    RuntimePlatform Platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
    bool IsAndroid() const { return platform_ == RuntimePlatform::Android; }
    bool IsIPhone() const { return platform_ == RuntimePlatform::IPhone; }
    // "desktop", "android" or "ios"; false for anything else.
    static bool ParsePlatform(const std::string& name, RuntimePlatform& out);

    // The device's local date and time. Tests may set a clock of their own.
    std::tm LocalTime() const;
    // The same moment as seconds since the epoch: cheap enough to ask every frame.
    std::time_t Now() const;
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

    // The outside SDKs of this engine (the game's static services reach them through Current()).
    OutsideServices& Outside();

    // The services of the running engine, for the game's static services (an engine sets it while
    // it lives). An instance being destroyed clears it if it is the current one.
    static Application* Current();
    static void SetCurrent(Application* application);  // nullptr clears

private:
    Engine& engine_;
    std::function<bool(const std::string&)> opener_;
    std::function<std::time_t()> clock_;
    RuntimePlatform platform_ = RuntimePlatform::Desktop;
};

}  // namespace platform
