/*
 * Sets up the shared board for the board tests and gives them helpers that act like a player. The
 * constructor builds the scene, links the controllers to each other and runs one frame, so a test
 * starts with components already started. A drop then goes through fixed steps: press, move, hold
 * until contacts begin, release, and wait for a drop point to claim it. The helpers work in world
 * units and convert to screen pixels just before injecting input.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "board/BoardComponents.h"
#include "board/FrameView3Character.h"
#include "board/ObjectView.h"
#include "board/PickupView.h"
#include "board/PlayerController.h"
#include "board/PlayerView.h"
#include "board/PointView.h"
#include "core/Controller.h"
#include "core/CoreComponents.h"
#include "core/GlobalData.h"
#include "core/ImageList.h"
#include "core/LevelController.h"
#include "platform/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace boardtest {

// A small board: a main camera at the origin, the controllers with a character collection
// ("Boy", "Girl" characters, "Hat" prop), one story frame at (-3, 3) with drop points "1".."3"
// one unit apart, and tray pieces "Boy" (layer 7) and "Hat" (layer 3) at y = -6.
class BoardTest : public ::testing::Test {
protected:
    // A derived fixture can pass its own engine options. The engine is built here, before the
    // scene and input references below bind to it.
    explicit BoardTest(platform::Engine::Options options = testsupport::HeadlessOptions()) : engine(std::move(options)) {
        game::RegisterAllComponents(engine.Registry());

        scene.CreateObject("Main Camera").AddComponent<platform::Camera>();

        platform::GameObject& controllers = scene.CreateObject("Controllers");
        auto& registry = controllers.AddComponent<game::Controller>();
        auto& level = controllers.AddComponent<game::LevelController>();
        collection = &controllers.AddComponent<game::ImageList>();
        requests = &controllers.AddComponent<game::PlayerController>();
        registry.levelController = level.Self<game::LevelController>();
        registry.playerController = requests->Self<game::PlayerController>();
        level.characterCollection = collection->Self<game::ImageList>();
        levelController = &level;

        // Templates use layers 8, 9 and 10, unlike the tray pieces on 7 and 3, so a test can count
        // placed instances by layer.
        collection->characters.push_back(MakeTemplate("Boy", 8, true));
        collection->characters.push_back(MakeTemplate("Girl", 9, true));
        collection->objects.push_back(MakeTemplate("Hat", 10, false));

        frameObject = &scene.CreateObject("Frame1");
        frameObject->SetPosition({-3.0f, 3.0f, 0.0f});
        frameObject->AddComponent<platform::SpriteRenderer>();
        frame = &frameObject->AddComponent<game::FrameView3Character>();
        platform::GameObject& indicator = scene.CreateObject("Indicator", frameObject);
        indicator.AddComponent<platform::SpriteRenderer>();
        indicator.SetActive(false);
        frame->image = indicator.GetComponent<platform::SpriteRenderer>()->Self<platform::SpriteRenderer>();
        frame->tick.path = "art/tick.svg";
        frame->cross.path = "art/cross.svg";
        // The x values are -4 + n, giving -3, -2 and -1, so point 1 sits on the frame's own
        // position.
        for (int n = 1; n <= 3; ++n) points.push_back(&MakePoint(std::to_string(n), {-4.0f + n, 3.0f}));

        boyPiece = &MakePiece("Boy", 7, {-1.0f, -6.0f});
        hatPiece = &MakePiece("Hat", 3, {1.0f, -6.0f});
        engine.RunFrame();  // every OnStart has run
    }

    // The object is made outside the scene and kept alive by the templates vector. The name is
    // what ties it to a tray piece: a dropped piece places the template that shares its name.
    platform::TemplateRef MakeTemplate(const std::string& name, int layer, bool character) {
        auto root = std::make_unique<platform::GameObject>(engine, name);
        root->SetLayer(layer);
        root->AddComponent<platform::SpriteRenderer>();
        root->AddComponent<platform::BoxCollider2D>().size = {0.5f, 0.5f};
        if (character)
            root->AddComponent<game::PlayerView>();
        else
            root->AddComponent<game::ObjectView>();
        root->MarkAsTemplate();
        // Taken before the move below, which leaves root null. The object itself stays at the same
        // address.
        platform::TemplateRef ref{root->Self()};
        templates.push_back(std::move(root));
        return ref;
    }

    // The name doubles as the point's number, so it should be "1", "2" or "3" for a drop to be
    // recorded. A point made by a test is not added to points, so PointAt does not know it.
    platform::GameObject& MakePoint(const std::string& name, glm::vec2 at) {
        platform::GameObject& point = scene.CreateObject(name, frameObject);
        point.SetPosition({at.x, at.y, 0.0f});
        // Points one unit apart leave room between boxes. A 0.8 wide piece centred on one point
        // reaches 0.4, and the next point's box starts at 0.7.
        point.AddComponent<platform::BoxCollider2D>().size = {0.6f, 0.6f};
        auto& view = point.AddComponent<game::PointView>();
        // The arrow has no parent, so its position does not follow the point by itself.
        platform::GameObject& arrow = scene.CreateObject("Arrow" + name);
        arrow.SetActive(false);
        view.arrow = arrow.Self();
        return point;
    }

    platform::GameObject& MakePiece(const std::string& name, int layer, glm::vec2 at) {
        platform::GameObject& piece = scene.CreateObject(name);
        piece.SetLayer(layer);
        piece.SetPosition({at.x, at.y, 0.0f});
        piece.AddComponent<platform::BoxCollider2D>().size = {0.8f, 0.8f};
        piece.AddComponent<game::PickupView>();
        return piece;
    }

    glm::vec2 Screen(glm::vec2 world) const {
        return engine.MainCamera()->WorldToScreen(world, engine.ScreenSize());
    }
    glm::vec2 Screen(const platform::GameObject& object) const {
        return Screen(glm::vec2(object.Position().x, object.Position().y));
    }

    // Presses the piece and drags its copy to `to`, holding it there until its contacts have
    // begun; the pointer is still held.
    void PressAndDrag(platform::GameObject& piece, glm::vec2 to) {
        input.InjectPointerDown(Screen(piece));
        // The press gets a frame of its own, so the copy exists before the pointer moves.
        engine.RunFrame();
        input.InjectPointerMove(Screen(to));
        engine.RunFrames(3);
    }
    // Releases where the pointer is; the release is handled in the frame this runs.
    void Release(glm::vec2 at) {
        input.InjectPointerUp(Screen(at));
        engine.RunFrame();
    }
    // Returns with the drop still pending, because the claim comes in a later physics step. Follow
    // it with RunUntilClaimed or enough frames.
    void Drop(platform::GameObject& piece, glm::vec2 to) {
        PressAndDrag(piece, to);
        Release(to);
    }
    // Runs frames until the pending drop is claimed (or `limit` frames pass); returns how many ran.
    int RunUntilClaimed(int limit = 5) {
        int frames = 0;
        // Returns 0 if nothing is pending. A result equal to limit may mean the drop was never
        // claimed, so check Picked as well.
        while (game::GlobalData::Picked && frames < limit) {
            engine.RunFrame();
            ++frames;
        }
        return frames;
    }

    // Needs n from 1 to 3, as there is no range check.
    glm::vec2 PointAt(int n) const { return {points[n - 1]->Position().x, points[n - 1]->Position().y}; }

    // Member order matters from here on. The statics guard comes first, so it is destroyed last,
    // after the engine.
    testsupport::CleanStatics statics;
    platform::Engine engine;
    // Declared after the engine, so the templates are destroyed while the engine they were built
    // with still exists.
    std::vector<std::unique_ptr<platform::GameObject>> templates;
    platform::Scene& scene = engine.GetScene();
    platform::Input& input = engine.GetInput();
    game::LevelController* levelController = nullptr;
    game::ImageList* collection = nullptr;
    game::PlayerController* requests = nullptr;
    platform::GameObject* frameObject = nullptr;
    game::FrameView3Character* frame = nullptr;
    std::vector<platform::GameObject*> points;
    // The raw pointers here do not own anything. Once a test destroys a piece, its pointer must
    // not be used again.
    platform::GameObject* boyPiece = nullptr;
    platform::GameObject* hatPiece = nullptr;
};

}  // namespace boardtest
