#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace platform {

class Renderer;
class TextureCache;

// What a world graphic needs to turn itself into draw items: the main camera's view.
struct DrawContext {
    DrawList& list;
    TextureCache& textures;
    glm::vec2 cameraCenter;   // the world point at the screen's centre
    float pixelsPerUnit;      // reference-screen pixels per world unit
    glm::vec2 screenSize;     // the reference screen (1080x1920)
    // Target pixels per reference pixel where the frame is finally shown (a 540x960 window: 0.5),
    // so pictures rasterized per size are made at the size they end up on screen.
    float detailScale = 1.0f;

    glm::vec2 WorldToScreen(const glm::vec2& world) const {
        return {screenSize.x * 0.5f + (world.x - cameraCenter.x) * pixelsPerUnit,
                screenSize.y * 0.5f - (world.y - cameraCenter.y) * pixelsPerUnit};
    }
};

// Base of the components drawn in the world (sprites, particles): drawn back to front by
// `sortingOrder`, then by creation order. Enabled ones are listed with the renderer. Those with
// `overUi` are drawn after every canvas instead (same order among themselves), so an effect such
// as confetti shows over a full-screen page.
class WorldGraphic : public Component {
public:
    int sortingOrder = 0;
    bool overUi = false;

    void OnEnable() override;
    void OnDisable() override;
    virtual void Draw(DrawContext& context) = 0;
};

// A UI canvas as the renderer sees it: drawn over the world, in `CanvasOrder`, lowest first.
class CanvasLayer {
public:
    virtual ~CanvasLayer() = default;
    virtual int CanvasOrder() const = 0;
    virtual void DrawUi(DrawList& list, TextureCache& textures) = 0;
    // Whether the UI of this canvas takes a press at this reference-screen point.
    virtual bool BlocksPointer(const glm::vec2& screen) const = 0;
};

}  // namespace platform
