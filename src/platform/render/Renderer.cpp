#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldGraphic.h"

namespace platform {

namespace {
constexpr float kDefaultOrthographicSize = 9.6f;
}

struct Renderer::Impl {
    struct CanvasEntry {
        CanvasLayer* canvas;   // valid while `owner` reads alive
        Ref<Component> owner;
    };
    std::vector<Ref<WorldGraphic>> graphics;
    std::vector<CanvasEntry> canvases;
    DrawList frame;
};

Renderer::Renderer(Engine& engine)
    : engine_(engine), textures_(engine.Assets().AssetsDir()), impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::Add(WorldGraphic& graphic) {
    for (const auto& g : impl_->graphics)
        if (g.Get() == &graphic) return;
    impl_->graphics.push_back(graphic.Self<WorldGraphic>());
}

void Renderer::Remove(WorldGraphic& graphic) {
    std::erase_if(impl_->graphics, [&](const Ref<WorldGraphic>& g) { return !g || g.Get() == &graphic; });
}

void Renderer::Add(CanvasLayer& canvas, Component& owner) {
    for (const auto& c : impl_->canvases)
        if (c.canvas == &canvas && c.owner) return;
    impl_->canvases.push_back({&canvas, owner.Self()});
}

void Renderer::Remove(CanvasLayer& canvas) {
    std::erase_if(impl_->canvases, [&](const Impl::CanvasEntry& c) { return !c.owner || c.canvas == &canvas; });
}

const DrawList& Renderer::BuildFrame() {
    DrawList& list = impl_->frame;
    list.Clear();
    std::erase_if(impl_->graphics, [](const Ref<WorldGraphic>& g) { return !g; });
    std::vector<WorldGraphic*> graphics;
    graphics.reserve(impl_->graphics.size());
    for (const auto& g : impl_->graphics)
        if (g->IsActiveAndEnabled()) graphics.push_back(g.Get());
    std::stable_sort(graphics.begin(), graphics.end(), [](const WorldGraphic* a, const WorldGraphic* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Id() < b->Id();
    });
    const glm::vec2 screen = engine_.ScreenSize();
    glm::vec2 center{0.0f};
    float size = kDefaultOrthographicSize;
    if (const Camera* camera = engine_.MainCamera()) {
        center = glm::vec2(camera->Object().Position());
        size = camera->orthographicSize;
    }
    DrawContext context{list, textures_, center, screen.y / (2.0f * size), screen};
    for (WorldGraphic* g : graphics) g->Draw(context);

    std::erase_if(impl_->canvases, [](const Impl::CanvasEntry& c) { return !c.owner; });
    std::vector<CanvasLayer*> canvases;
    for (const auto& c : impl_->canvases) canvases.push_back(c.canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasLayer* a, const CanvasLayer* b) { return a->CanvasOrder() < b->CanvasOrder(); });
    for (CanvasLayer* c : canvases) c->DrawUi(list, textures_);
    return list;
}

bool Renderer::UiBlocksPointer(const glm::vec2& screen) const {
    for (const auto& c : impl_->canvases)
        if (c.owner && c.canvas->BlocksPointer(screen)) return true;
    return false;
}

bool Renderer::SavePng(const DrawList&, glm::ivec2, const std::string& path) {
    Log::Line("Could not write " + path + ": no rasterizer in this build");
    return false;
}

}  // namespace platform
