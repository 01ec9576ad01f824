#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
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
    // into it) and writes it as PNG. Returns false after one log line. Needs no display.
    bool SavePng(const DrawList& list, glm::ivec2 pixelSize, const std::string& path);
    // The same without the log line: false with `error` saying why (a full disk, a folder that
    // cannot be written). A failed write leaves no file, and an earlier picture of that name as it was.
    bool SavePng(const DrawList& list, glm::ivec2 pixelSize, const std::string& path, std::string& error);
    // The same picture in memory: `rgb` receives width * height * 3 bytes, rows top to bottom.
    bool Capture(const DrawList& list, glm::ivec2 pixelSize, std::vector<uint8_t>& rgb);
    // The current frame (BuildFrame) in memory.
    bool Capture(glm::ivec2 pixelSize, std::vector<uint8_t>& rgb);

    // The scene's background, drawn over the reference screen before anything else (the bars
    // around it stay black).
    void SetClearColor(const Color& color);
    const Color& ClearColor() const;
    // Target pixels per reference pixel of the window the frames are shown in (set by the window),
    // so sprites ask for pictures at the size they are finally shown. 1 when unset.
    void SetDetailScale(float scale);
    float DetailScale() const;

    // World graphics under UI with a sorting order below `order` are the frame's still layers
    // (DrawList::StillLayers): the window keeps them as one picture while none of them changes,
    // so a frame where only what is above moves redraws just that. Unset (the default): none.
    void SetStillLayersBelow(std::optional<int> order);
    std::optional<int> StillLayersBelow() const;

    // The largest side SavePng and Capture accept.
    static constexpr int kMaxCaptureSide = 16384;

private:
    struct Impl;
    Engine& engine_;
    TextureCache textures_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
