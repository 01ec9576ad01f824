#include "platform/ui/UiEventSystem.h"

namespace platform {

struct UiEventSystem::Impl {
    Engine* engine;
};

UiEventSystem::UiEventSystem(Engine& engine) : impl_(std::make_unique<Impl>(Impl{&engine})) {}
UiEventSystem::~UiEventSystem() = default;
void UiEventSystem::Dispatch() {}

}  // namespace platform
