#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace platform {

class Button;
class Canvas;
class Engine;
class FontSource;
class ScrollView;

// Routes the primary pointer to the UI before the world sees it: button clicks, scroll-view
// drags. The engine calls Dispatch in the pointer step of every frame, before world objects; it
// first runs every canvas's layout pass. A press goes to the topmost raycast target under it: the
// nearest enabled Button from there up the hierarchy is remembered, and so is the nearest
// ScrollView. Moving more than kDragThreshold pixels from the press starts that view's drag (and
// rules out the click); a release over the same button, with no drag, clicks it. Presses the UI
// takes never reach world objects (the renderer answers the pointer's UI test from the canvases).
class UiEventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;

    explicit UiEventSystem(Engine& engine);
    ~UiEventSystem();
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    void Dispatch();
    // Every active canvas's layout pass (also run at the start of Dispatch and before drawing).
    void UpdateLayout();

    // Canvases list themselves while enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Lowest sorting order first; equal orders in the order they were enabled (as the renderer draws).
    std::vector<Ref<Canvas>> CanvasesInDrawingOrder() const;

    // The press in progress: the button it may click and the view it may drag.
    Ref<Button> PressedButton() const;
    Ref<ScrollView> PressedView() const;
    bool Dragging() const;

    // The fonts of this engine's texts.
    FontSource& Fonts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
