/*
 * Collects what the scene registers and turns it into one ordered DrawList per frame, which can
 * also be captured as pixels or a PNG file. BuildFrame drops registrations whose objects have
 * died, then draws world graphics by order, canvases next and graphics marked overUi last.
 * Registrations hold Ref handles, so an object destroyed without being removed is noticed instead
 * of dereferenced. Capture and SavePng share Rasterize and the current clear colour.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldGraphic.h"
#include "platform/storage/Files.h"
#include "platform/system/Backend.h"

namespace platform {

namespace {

constexpr float kDefaultOrthographicSize = 9.6f;
// A warm off-white page, the scene background until a scene sets its own.
constexpr Color kDefaultClearColor{246.0f / 255.0f, 241.0f / 255.0f, 231.0f / 255.0f, 1.0f};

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
    std::optional<int> stillBelow;
};

Renderer::Renderer(Engine& engine)
    : engine_(engine), textures_(engine.Assets().AssetsDir(), engine.GetBackend().GetGraphics()), impl_(std::make_unique<Impl>()) {}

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
    // A dead owner's entry does not count as a duplicate: a new canvas may sit at the address of a
    // destroyed one and still has to be registered.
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
    // These raw pointers serve the sort and both drawing loops, so no graphic may be destroyed
    // before the last loop ends.
    std::vector<WorldGraphic*> graphics;
    graphics.reserve(impl_->graphics.size());
    for (const auto& g : impl_->graphics)
        if (g->IsActiveAndEnabled()) graphics.push_back(g.Get());
    // Equal orders fall back to Id, so the result does not depend on registration order: order 0
    // id 7, order 0 id 3 and order -1 id 9 draw as 9, 3, 7.
    std::stable_sort(graphics.begin(), graphics.end(), [](const WorldGraphic* a, const WorldGraphic* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Id() < b->Id();
    });
    const glm::vec2 screen = engine_.ScreenSize();
    // Without a main camera the view centres on the world origin; size 9.6 on a screen 1920 high
    // then gives 1920 / 19.2 = 100 pixels per unit.
    glm::vec2 center{0.0f};
    float size = kDefaultOrthographicSize;
    if (const Camera* camera = engine_.MainCamera()) {
        center = glm::vec2(camera->Object().Position());
        size = camera->orthographicSize;
    }
    DrawContext context{list, textures_, center, screen.y / (2.0f * size), screen, impl_->detailScale};
    // One graphic may add several items, so the still count is the list's length after each still
    // graphic. With stillBelow 0 and orders -10, -5 and 3 adding 2, 1 and 4 items, the first 3
    // items are still.
    for (WorldGraphic* g : graphics) {
        if (g->overUi) continue;
        g->Draw(context);
        // Sorted by order, so the still layers are the list's start.
        if (impl_->stillBelow && g->sortingOrder < *impl_->stillBelow) list.SetStillLayers(list.Items().size());
    }

    // Dead owners go first, because the sort and DrawUi dereference plain canvas pointers.
    std::erase_if(impl_->canvases, [](const Impl::CanvasEntry& c) { return !c.owner; });
    std::vector<CanvasLayer*> canvases;
    for (const auto& c : impl_->canvases) canvases.push_back(c.canvas);
    // Canvases of equal order keep their registration order, the later one drawn on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasLayer* a, const CanvasLayer* b) { return a->CanvasOrder() < b->CanvasOrder(); });
    for (CanvasLayer* c : canvases) c->DrawUi(list, textures_);
    for (WorldGraphic* g : graphics)
        if (g->overUi) g->Draw(context);
    return list;
}

// Being const, this leaves dead entries in place, so the owner is tested before the canvas pointer
// is used. Order does not matter, as one blocking canvas is enough.
bool Renderer::UiBlocksPointer(const glm::vec2& screen) const {
    for (const auto& c : impl_->canvases)
        if (c.owner && c.canvas->BlocksPointer(screen)) return true;
    return false;
}

namespace {

// Rasterizes off screen; false with `error` saying why.
bool Rasterize(Graphics& graphics, TextureCache& textures, const DrawList& list, glm::vec2 reference, const Color& background,
               glm::ivec2 pixelSize, std::vector<uint8_t>& rgb, std::string& error) {
    // Cleared before the size check, so a refused size leaves no pixels of an earlier capture.
    rgb.clear();
    if (pixelSize.x <= 0 || pixelSize.y <= 0 || pixelSize.x > Renderer::kMaxCaptureSide || pixelSize.y > Renderer::kMaxCaptureSide) {
        error = "a picture of " + std::to_string(pixelSize.x) + "x" + std::to_string(pixelSize.y) +
                " pixels cannot be made (each side must be 1 to " + std::to_string(Renderer::kMaxCaptureSide) + ")";
        return false;
    }
    return graphics.Capture(list, textures, reference, background, pixelSize, rgb, error);
}

}  // namespace

bool Renderer::Capture(const DrawList& list, glm::ivec2 pixelSize, std::vector<uint8_t>& rgb) {
    std::string error;
    if (Rasterize(engine_.GetBackend().GetGraphics(), textures_, list, engine_.ScreenSize(), impl_->clearColor, pixelSize, rgb, error)) return true;
    Log::Line("Could not capture the frame: " + error);
    return false;
}

// Builds a new frame, which overwrites the list an earlier BuildFrame returned by reference.
bool Renderer::Capture(glm::ivec2 pixelSize, std::vector<uint8_t>& rgb) { return Capture(BuildFrame(), pixelSize, rgb); }

bool Renderer::SavePng(const DrawList& list, glm::ivec2 pixelSize, const std::string& path) {
    std::string error;
    if (SavePng(list, pixelSize, path, error)) return true;
    Log::Line("Could not write " + path + ": " + error);
    return false;
}

bool Renderer::SavePng(const DrawList& list, glm::ivec2 pixelSize, const std::string& path, std::string& error) {
    std::vector<uint8_t> rgb;
    std::string png;
    Graphics& graphics = engine_.GetBackend().GetGraphics();
    // The chain stops at the first failure with its reason in error, and path is written only once
    // capture and encoding have succeeded.
    return Rasterize(graphics, textures_, list, engine_.ScreenSize(), impl_->clearColor, pixelSize, rgb, error) &&
           graphics.EncodePng(pixelSize, rgb, png, error) && WriteFileAtomically(path, png, error);
}

void Renderer::SetClearColor(const Color& color) { impl_->clearColor = color; }

const Color& Renderer::ClearColor() const { return impl_->clearColor; }

// The bound is exclusive and takes effect at the next BuildFrame; with nullopt the still count
// stays at the 0 set by Clear.
void Renderer::SetStillLayersBelow(std::optional<int> order) { impl_->stillBelow = order; }

std::optional<int> Renderer::StillLayersBelow() const { return impl_->stillBelow; }

// NaN fails the first comparison, so zero, negative, NaN and infinite scales all become 1.
void Renderer::SetDetailScale(float scale) { impl_->detailScale = scale > 0.0f && std::isfinite(scale) ? scale : 1.0f; }

float Renderer::DetailScale() const { return impl_->detailScale; }

}  // namespace platform
