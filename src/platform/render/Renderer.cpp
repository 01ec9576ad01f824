#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/WorldGraphic.h"

namespace platform {

namespace {

constexpr float kDefaultOrthographicSize = 9.6f;
// A warm off-white page, the scene background until a scene sets its own.
constexpr Color kDefaultClearColor{246.0f / 255.0f, 241.0f / 255.0f, 231.0f / 255.0f, 1.0f};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct SdlRendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

struct Renderer::Impl {
    struct CanvasEntry {
        CanvasLayer* canvas;   // valid while `owner` reads alive
        Ref<Component> owner;
    };
    std::vector<Ref<WorldGraphic>> graphics;
    std::vector<CanvasEntry> canvases;
    DrawList frame;
    Color clearColor = kDefaultClearColor;
    float detailScale = 1.0f;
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
    textures_.NextFrame();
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
    DrawContext context{list, textures_, center, screen.y / (2.0f * size), screen, impl_->detailScale};
    for (WorldGraphic* g : graphics)
        if (!g->overUi) g->Draw(context);

    std::erase_if(impl_->canvases, [](const Impl::CanvasEntry& c) { return !c.owner; });
    std::vector<CanvasLayer*> canvases;
    for (const auto& c : impl_->canvases) canvases.push_back(c.canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasLayer* a, const CanvasLayer* b) { return a->CanvasOrder() < b->CanvasOrder(); });
    for (CanvasLayer* c : canvases) c->DrawUi(list, textures_);
    for (WorldGraphic* g : graphics)
        if (g->overUi) g->Draw(context);
    return list;
}

bool Renderer::UiBlocksPointer(const glm::vec2& screen) const {
    for (const auto& c : impl_->canvases)
        if (c.owner && c.canvas->BlocksPointer(screen)) return true;
    return false;
}

namespace {

// Rasterizes off screen; false with `error` saying why.
bool Rasterize(TextureCache& textures, const DrawList& list, glm::vec2 reference, const Color& background,
               glm::ivec2 pixelSize, std::vector<uint8_t>& rgb, std::string& error) {
    rgb.clear();
    if (pixelSize.x <= 0 || pixelSize.y <= 0 || pixelSize.x > Renderer::kMaxCaptureSide || pixelSize.y > Renderer::kMaxCaptureSide) {
        error = "a picture of " + std::to_string(pixelSize.x) + "x" + std::to_string(pixelSize.y) +
                " pixels cannot be made (each side must be 1 to " + std::to_string(Renderer::kMaxCaptureSide) + ")";
        return false;
    }
    // The software renderer draws into a plain surface: no display, no video system.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> target(
        SDL_CreateRGBSurfaceWithFormat(0, pixelSize.x, pixelSize.y, 32, SDL_PIXELFORMAT_XRGB8888));
    std::unique_ptr<SDL_Renderer, SdlRendererDeleter> software(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
    if (!software) {
        error = std::string("no off-screen renderer (") + SDL_GetError() + ")";
        return false;
    }
    {
        Rasterizer rasterizer(*software, textures);
        if (!rasterizer.Draw(list, reference, background)) {
            error = std::string("the frame could not be drawn (") + SDL_GetError() + ")";
            return false;
        }
    }
    rgb.resize(static_cast<size_t>(pixelSize.x) * static_cast<size_t>(pixelSize.y) * 3);
    if (SDL_RenderReadPixels(software.get(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), pixelSize.x * 3) != 0) {
        error = std::string("the picture could not be read back (") + SDL_GetError() + ")";
        rgb.clear();
        return false;
    }
    return true;
}

}  // namespace

bool Renderer::Capture(const DrawList& list, glm::ivec2 pixelSize, std::vector<uint8_t>& rgb) {
    std::string error;
    if (Rasterize(textures_, list, engine_.ScreenSize(), impl_->clearColor, pixelSize, rgb, error)) return true;
    Log::Line("Could not capture the frame: " + error);
    return false;
}

bool Renderer::Capture(glm::ivec2 pixelSize, std::vector<uint8_t>& rgb) { return Capture(BuildFrame(), pixelSize, rgb); }

bool Renderer::SavePng(const DrawList& list, glm::ivec2 pixelSize, const std::string& path) {
    std::vector<uint8_t> rgb;
    std::string error;
    if (!Rasterize(textures_, list, engine_.ScreenSize(), impl_->clearColor, pixelSize, rgb, error)) {
        Log::Line("Could not write " + path + ": " + error);
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> picture(SDL_CreateRGBSurfaceWithFormatFrom(
        rgb.data(), pixelSize.x, pixelSize.y, 24, pixelSize.x * 3, SDL_PIXELFORMAT_RGB24));
    if (!picture || IMG_SavePNG(picture.get(), path.c_str()) != 0) {
        Log::Line("Could not write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void Renderer::SetClearColor(const Color& color) { impl_->clearColor = color; }

const Color& Renderer::ClearColor() const { return impl_->clearColor; }

void Renderer::SetDetailScale(float scale) { impl_->detailScale = scale > 0.0f && std::isfinite(scale) ? scale : 1.0f; }

float Renderer::DetailScale() const { return impl_->detailScale; }

}  // namespace platform
