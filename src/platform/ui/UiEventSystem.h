#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace platform {

class Engine;

// Routes the primary pointer to the UI before the world sees it: button clicks, scroll-view
// drags. The engine calls Dispatch in the pointer step of every frame, before world objects.
class UiEventSystem {
public:
    explicit UiEventSystem(Engine& engine);
    ~UiEventSystem();
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    void Dispatch();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
