#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

inline platform::GameObject& MakeCanvas(platform::Engine& engine, const std::string& name, int order = 0) {
    platform::GameObject& o = engine.GetScene().CreateObject(name);
    o.AddComponent<platform::RectTransform>();
    o.AddComponent<platform::Canvas>().sortingOrder = order;
    return o;
}

// An element placed by its top-left corner, in pixels right and down from its parent's top-left
// corner (the way screens are usually measured).
inline platform::GameObject& Place(platform::Engine& engine, const std::string& name, platform::GameObject& parent,
                                   glm::vec2 topLeft, glm::vec2 size) {
    platform::GameObject& o = engine.GetScene().CreateObject(name, &parent);
    auto& rect = o.AddComponent<platform::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    rect.SetSizeDelta(size);
    return o;
}

// Press, a frame, release, a frame: a tap as a player makes it.
inline void Tap(platform::Engine& engine, glm::vec2 at) {
    engine.GetInput().InjectPointerDown(at);
    engine.RunFrame();
    engine.GetInput().InjectPointerUp(at);
    engine.RunFrame();
}

// A headless engine with helpers to build UI trees on the 1080x1920 reference screen.
class UiTest : public ::testing::Test {
protected:
    platform::GameObject& MakeCanvas(const std::string& name, int order = 0) { return uitest::MakeCanvas(engine, name, order); }
    platform::GameObject& Place(const std::string& name, platform::GameObject& parent, glm::vec2 topLeft, glm::vec2 size) {
        return uitest::Place(engine, name, parent, topLeft, size);
    }
    // An element with a plain image on it (a raycast target).
    platform::Image& PlaceImage(const std::string& name, platform::GameObject& parent, glm::vec2 topLeft, glm::vec2 size) {
        return Place(name, parent, topLeft, size).AddComponent<platform::Image>();
    }

    void Press(glm::vec2 at) { engine.GetInput().InjectPointerDown(at); }
    void Move(glm::vec2 to) { engine.GetInput().InjectPointerMove(to); }
    void Release(glm::vec2 at) { engine.GetInput().InjectPointerUp(at); }
    void Tap(glm::vec2 at) { uitest::Tap(engine, at); }

    std::vector<platform::DrawItem> Frame() { return engine.GetRenderer().BuildFrame().Items(); }

    platform::Engine engine{platform::Engine::Options{}};
};

}  // namespace uitest
