#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Ref.h"

namespace platform {

class CanvasLayer;
class Component;
class Engine;
class WorldGraphic;

// Collects the frame's picture from the world graphics and the UI canvases and puts it on a
// target: the window, or an off-screen surface for screenshots. Exists in every run; headless runs
// without a screenshot never rasterize anything.
class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    TextureCache& Textures() { return textures_; }

    void Add(WorldGraphic& graphic);
    void Remove(WorldGraphic& graphic);
    // Canvases register while enabled; `owner` is the component that is the canvas.
    void Add(CanvasLayer& canvas, Component& owner);
    void Remove(CanvasLayer& canvas);

    // The frame's picture: world graphics by sorting order then creation, then the canvases.
    const DrawList& BuildFrame();
    // Whether the UI takes a press at this reference-screen point (installed as the pointer's UI test).
    bool UiBlocksPointer(const glm::vec2& screen) const;

    // Rasterizes `list` into a 24-bit RGB picture of `pixelSize` (the reference screen letterboxed
    // into it) and writes it as PNG. Returns false after one log line.
    bool SavePng(const DrawList& list, glm::ivec2 pixelSize, const std::string& path);

private:
    struct Impl;
    Engine& engine_;
    TextureCache textures_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
