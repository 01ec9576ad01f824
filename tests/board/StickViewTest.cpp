/*
 * Checks the stick that seems to hold a dragged piece: when it is drawn, which one is chosen,
 * where its tip sits and when its trail runs. Each test presses a tray piece, moves the pointer a
 * frame at a time and compares the stick's tip with the dragged copy. The choice comes from a
 * stored setting and counts only with a shop in the scene, and it is read when a drag starts. Tip
 * points come from a JSON file in the content folder, so the last fixture swaps that folder for a
 * temporary one. Every drag is ended by a release and some idle frames before the next begins.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "automation/AutomationBridge.h"
#include "board/BoardFixture.h"
#include "board/StickView.h"
#include "platform/TempDir.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "shop/PurchaseManager.h"

namespace {

using boardtest::BoardTest;
using game::StickView;

// The usual headless options with only the content folder changed. It is a free function because
// its result is needed for the base class, before the fixture itself exists.
platform::Engine::Options WithAssets(const std::string& dir) {
    platform::Engine::Options options = testsupport::HeadlessOptions();
    options.assetsDir = dir;
    return options;
}

// The board over a content folder (the game's own unless given), with the stick: "Stick" holds
// the view, its "Picture" child the picture (drawing order 7), its "Trail" child the wand's
// sparkles. The tray piece "Boy" has a picture at drawing order 6.
class StickViewTest : public BoardTest {
protected:
    // The piece gets order 6, below the picture's 7, so a dragged copy can only end up over its
    // stick if the drag raises it.
    explicit StickViewTest(const std::string& assets = SF_ASSETS_DIR) : BoardTest(WithAssets(assets)) {
        boyPiece->AddComponent<platform::SpriteRenderer>().SetSortingOrder(6);
        MakeStick();
        engine.RunFrame();
    }

    // A fresh stick in place of the current one (which is removed at once).
    void MakeStick() {
        // Empty on the first call, from the constructor, when there is no stick to remove yet.
        if (holder) scene.DestroyImmediate(*holder);
        // Made inactive and switched on once its handles are set, as a scene file's object is.
        platform::GameObject& object = scene.CreateObject("Stick");
        object.SetActive(false);
        platform::GameObject& pictureObject = scene.CreateObject("Picture", &object);
        picture = &pictureObject.AddComponent<platform::SpriteRenderer>();
        picture->SetSortingOrder(7);
        trail = &scene.CreateObject("Trail", &object).AddComponent<platform::ParticleEmitter>();
        // Two sparkles every 0.05 s, each living 0.3 s, make about a dozen at a time. Once
        // stopped, they are gone after 0.3 s or 18 frames, which the waits in the trail test
        // exceed.
        trail->loop = true;
        trail->interval = 0.05f;
        trail->burstCount = 2;
        trail->lifetime = 0.3f;
        // Off at the start, so any sparkle seen in a test was started by the stick view.
        trail->playOnAwake = false;
        stick = &object.AddComponent<StickView>();
        stick->picture = picture->Self<platform::SpriteRenderer>();
        stick->trail = trail->Self<platform::ParticleEmitter>();
        object.SetActive(true);
        holder = object.Self();
    }

    // Adds the purchase manager, without which a stored selection has no effect and the glove is
    // drawn.
    void AddShop() {
        scene.CreateObject("Catalogue").AddComponent<game::PurchaseManager>();
        engine.RunFrame();
    }
    // Writes the selection under the key the stick view defines, as a choice kept in the settings
    // would be.
    void Select(const std::string& id) { engine.GetSettings().SetString(StickView::STICK_KEY, id); }

    // Presses the piece, lets one frame pass, and returns the dragged copy's handle.
    platform::Ref<platform::GameObject> Press(const platform::GameObject& piece) {
        input.InjectPointerDown(Screen(piece));
        engine.RunFrame();
        return piece.GetComponent<game::PickupView>()->clone;
    }
    void MoveTo(glm::vec2 to) {
        input.InjectPointerMove(Screen(to));
        engine.RunFrame();
    }
    // Where the picture's centre sits relative to the tip, in world units.
    glm::vec2 PictureOffset() const {
        // Centre minus tip, so a negative y means that the picture hangs below its tip.
        const glm::vec3 centre = picture->Object().Position();
        return glm::vec2(centre.x, centre.y) - stick->Tip();
    }
    // Drags the boy and tells which stick it shows; the pointer is released afterwards.
    std::string StickOfADrag() {
        Press(*boyPiece);
        // Taken before the release, because the shown id is empty once the drag ends.
        std::string id = stick->Shown() ? stick->ShownId() : "(none)";
        Release({0.0f, 0.0f});
        engine.RunFrames(20);
        return id;
    }

    // These four belong to the current stick. MakeStick replaces them together, so a pointer
    // copied out earlier must not be used after it.
    platform::Ref<platform::GameObject> holder;
    StickView* stick = nullptr;
    platform::SpriteRenderer* picture = nullptr;
    platform::ParticleEmitter* trail = nullptr;
};

TEST_F(StickViewTest, DefaultStickHoldsTheDraggedCopyAtItsTipAndFollowsItUntilTheRelease) {
    EXPECT_FALSE(stick->Shown());
    EXPECT_FALSE(picture->Object().ActiveSelf());

    platform::Ref<platform::GameObject> copy = Press(*boyPiece);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(stick->Shown());
    EXPECT_EQ(stick->ShownId(), "stick0");
    EXPECT_EQ(picture->Sprite().path, "art/shop/stick/stick0.svg");
    EXPECT_TRUE(picture->Object().ActiveInHierarchy());
    EXPECT_EQ(picture->Size(), glm::vec2(stick->size, stick->size));
    // The glove's fingertip is at (200, 40) of its 400 x 400 canvas: the centre is 0.4 of the
    // picture's height below the tip.
    EXPECT_NEAR(PictureOffset().x, 0.0f, 1e-4);
    EXPECT_NEAR(PictureOffset().y, -0.4f * stick->size, 1e-4);
    // The piece is drawn over its stick.
    EXPECT_GT(copy->GetComponent<platform::SpriteRenderer>()->SortingOrder(), picture->SortingOrder());

    // Moves in several directions and over both halves of the board, so a tip that lags a frame or
    // is off by a fixed amount fails at some point.
    const glm::vec2 path[] = {{-1.0f, -5.0f}, {0.5f, -2.0f}, {2.0f, 1.5f}, {2.5f, 2.0f}, {-3.0f, 4.0f}};
    for (const glm::vec2& to : path) {
        MoveTo(to);
        SCOPED_TRACE(testing::Message() << "at " << to.x << ", " << to.y);
        ASSERT_TRUE(stick->Shown());
        EXPECT_NEAR(stick->Tip().x, copy->Position().x, 1e-4);
        EXPECT_NEAR(stick->Tip().y, copy->Position().y, 1e-4);
        EXPECT_NEAR(stick->Tip().x, to.x, 1e-4);
        EXPECT_NEAR(stick->Tip().y, to.y, 1e-4);
        EXPECT_NEAR(PictureOffset().y, -0.4f * stick->size, 1e-4);
    }

    Release(path[4]);
    EXPECT_FALSE(stick->Shown());
    EXPECT_EQ(stick->ShownId(), "");
    EXPECT_FALSE(picture->Object().ActiveSelf());
    // Moving the free pointer brings nothing back.
    MoveTo({1.0f, 1.0f});
    EXPECT_FALSE(stick->Shown());
}

TEST_F(StickViewTest, TheShopsStoredSelectionPicksTheStickAndAnythingElseGivesTheGlove) {
    AddShop();
    // The store step is a function because the rows write different things: nothing, a text or a
    // number.
    struct Case {
        const char* what;
        std::function<void(platform::Settings&)> store;
        const char* shown;
    };
    // Nothing stored comes first: a stored key cannot be taken back out.
    const Case cases[] = {
        {"nothing stored", [](platform::Settings&) {}, "stick0"},
        {"the pencil", [](platform::Settings& s) { s.SetString(StickView::STICK_KEY, "stick2"); }, "stick2"},
        {"the fishing rod", [](platform::Settings& s) { s.SetString(StickView::STICK_KEY, "stick3"); }, "stick3"},
        {"an unknown id", [](platform::Settings& s) { s.SetString(StickView::STICK_KEY, "stick9"); }, "stick0"},
        {"a buddy's id", [](platform::Settings& s) { s.SetString(StickView::STICK_KEY, "char2"); }, "stick0"},
        {"a path out of the folder", [](platform::Settings& s) { s.SetString(StickView::STICK_KEY, "../icon/stick2"); },
         "stick0"},
        {"a number", [](platform::Settings& s) { s.SetInt(StickView::STICK_KEY, 2); }, "stick0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings carry over from row to row, and each later row overwrites the same key. The
        // last one replaces a text with a number.
        c.store(engine.GetSettings());
        Press(*boyPiece);
        ASSERT_TRUE(stick->Shown());
        EXPECT_EQ(stick->ShownId(), c.shown);
        // The picture's path is made from the id. An id such as "../icon/stick2" must therefore be
        // turned down before a path is built from it.
        EXPECT_EQ(picture->Sprite().path, std::string("art/shop/stick/") + c.shown + ".svg");
        Release({0.0f, 0.0f});
        engine.RunFrames(20);
    }
}

TEST_F(StickViewTest, EachStickHoldsThePieceAtItsOwnTip) {
    AddShop();
    // The fishing rod holds the piece on its hook, at (206, 196) of the canvas.
    Select("stick3");
    Press(*boyPiece);
    MoveTo({1.0f, 2.0f});
    // The centre is at (200, 200) and the hook at (206, 196), so the centre lies 6 to the left of
    // the tip. Canvas y grows downwards, so it also lies 4 below, which is negative in world
    // units.
    EXPECT_NEAR(PictureOffset().x, -6.0f / 400.0f * stick->size, 1e-4);
    EXPECT_NEAR(PictureOffset().y, -4.0f / 400.0f * stick->size, 1e-4);
}

TEST_F(StickViewTest, WithoutAShopTheGloveIsDrawnWhateverIsStored) {
    // A valid id is stored on purpose, so only the absent shop can explain the glove.
    Select("stick2");
    Press(*boyPiece);
    ASSERT_TRUE(stick->Shown());
    EXPECT_EQ(stick->ShownId(), "stick0");
    EXPECT_EQ(picture->Sprite().path, "art/shop/stick/stick0.svg");
}

TEST_F(StickViewTest, ASelectionMadeBetweenTwoDragsShowsInTheSecondAndNotInTheOneHeld) {
    AddShop();
    Select("stick2");
    EXPECT_EQ(StickOfADrag(), "stick2");
    Select("stick4");  // bought or picked in the shop
    EXPECT_EQ(StickOfADrag(), "stick4");

    // A change during a drag waits for the next one.
    Press(*boyPiece);
    // Changed while the piece is held. The frame run by the next move must not pick it up.
    Select("stick5");
    MoveTo({1.0f, 1.0f});
    EXPECT_EQ(stick->ShownId(), "stick4");
    Release({1.0f, 1.0f});
    engine.RunFrames(20);
    EXPECT_EQ(StickOfADrag(), "stick5");
}

TEST_F(StickViewTest, APieceOrCopyGoneOrHiddenMidDragHidesTheStick) {
    struct Case {
        const char* what;
        std::function<void(platform::Scene&, platform::GameObject& piece, platform::GameObject& copy)> end;
    };
    // Destroying at once, destroying later and hiding are different ways for a piece to go, and
    // the stick has to notice each of them as well as the loss of the copy alone.
    const Case cases[] = {
        {"piece removed", [](platform::Scene& s, platform::GameObject& piece, platform::GameObject&) { s.Destroy(piece); }},
        {"piece removed at once",
         [](platform::Scene& s, platform::GameObject& piece, platform::GameObject&) { s.DestroyImmediate(piece); }},
        {"piece hidden", [](platform::Scene&, platform::GameObject& piece, platform::GameObject&) { piece.SetActive(false); }},
        {"copy removed", [](platform::Scene& s, platform::GameObject&, platform::GameObject& copy) { s.Destroy(copy); }},
    };
    // Each case gets a fresh piece two units further right, as the pieces of some cases stay in
    // the scene and would otherwise lie under the next press.
    float x = -4.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::GameObject& piece = MakePiece("Boy", 7, {x, -3.0f});
        x += 2.0f;
        engine.RunFrame();
        platform::Ref<platform::GameObject> copy = Press(piece);
        ASSERT_TRUE(copy);
        MoveTo({0.0f, 1.0f});
        ASSERT_TRUE(stick->Shown());
        c.end(scene, piece, *copy);
        engine.RunFrames(2);
        EXPECT_FALSE(stick->Shown());
        EXPECT_FALSE(picture->Object().ActiveSelf());
        // The pointer is still down here, and moving it must not bring the stick back for a piece
        // that has gone.
        MoveTo({1.0f, 2.0f});
        EXPECT_FALSE(stick->Shown());
        Release({1.0f, 2.0f});
        engine.RunFrames(20);
        EXPECT_FALSE(stick->Shown());
    }
}

TEST_F(StickViewTest, SwitchedOffMidDragTheStickHidesAndSwitchedOnAgainItHoldsThePieceStillDragged) {
    platform::Ref<platform::GameObject> copy = Press(*boyPiece);
    MoveTo({1.0f, 1.0f});
    ASSERT_TRUE(stick->Shown());
    // Hides the picture in the call itself, with no frame in between.
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->Shown());
    EXPECT_FALSE(picture->Object().ActiveSelf());
    // The drag goes on without the stick, so the copy is somewhere else by the time the stick is
    // switched on again.
    MoveTo({2.0f, 1.0f});
    EXPECT_FALSE(picture->Object().ActiveSelf());
    stick->SetEnabled(true);
    // No new press happens: the stick has to find the drag already under way and take up the
    // copy's present position.
    MoveTo({2.5f, 0.5f});
    ASSERT_TRUE(stick->Shown());
    EXPECT_NEAR(stick->Tip().x, copy->Position().x, 1e-4);
    EXPECT_NEAR(stick->Tip().y, copy->Position().y, 1e-4);
    Release({2.5f, 0.5f});
    EXPECT_FALSE(stick->Shown());
}

TEST_F(StickViewTest, TheWandsTrailRunsOnlyWhileTheWandMovesInADrag) {
    AddShop();
    Select("stick1");
    Press(*boyPiece);
    ASSERT_EQ(stick->ShownId(), "stick1");
    // Six moves of 0.3 units, one per frame, last 0.1 s, which is time for the trail to give off
    // sparkles.
    for (int i = 0; i < 6; ++i) MoveTo({-1.0f + 0.3f * static_cast<float>(i), -4.0f});
    EXPECT_GT(trail->ParticleCount(), 0u);
    EXPECT_FALSE(trail->IsStopped());

    // Held still: the trail stops and its sparkles fade out.
    engine.RunFrames(40);
    EXPECT_TRUE(trail->IsStopped());
    EXPECT_TRUE(stick->Shown());

    // On the move again, then let go: the trail stops with the drag.
    for (int i = 0; i < 4; ++i) MoveTo({1.0f, -3.0f + 0.3f * static_cast<float>(i)});
    EXPECT_GT(trail->ParticleCount(), 0u);
    Release({1.0f, -2.1f});
    // Two frames more than the 18 a sparkle lives, so none from the drag are left when the free
    // pointer moves below.
    engine.RunFrames(20);
    EXPECT_TRUE(trail->IsStopped());
    for (int i = 0; i < 4; ++i) MoveTo({0.3f * static_cast<float>(i), 0.0f});
    EXPECT_EQ(trail->ParticleCount(), 0u);

    // Another stick never sparkles.
    Select("stick2");
    Press(*boyPiece);
    // Keeps the highest count seen after each move, so a short burst that has faded by the last
    // one would still show.
    size_t most = 0;
    for (int i = 0; i < 6; ++i) {
        MoveTo({-1.0f + 0.3f * static_cast<float>(i), -4.0f});
        most = std::max(most, trail->ParticleCount());
    }
    EXPECT_EQ(stick->ShownId(), "stick2");
    EXPECT_EQ(most, 0u);
}

TEST_F(StickViewTest, DumpTellsWhetherAStickIsDrawnWhichOneAndWhereItsTipIsOnScreen) {
    scene.CreateObject("Bridge").AddComponent<game::AutomationBridge>();
    engine.RunFrame();
    const game::AutomationBridge* bridge = game::AutomationBridge::Find(engine);
    ASSERT_NE(bridge, nullptr);
    nlohmann::json dump;
    bridge->Dump(dump);
    // Compares the whole entry, so a missing or extra key fails as well as a wrong value. With no
    // stick drawn, the id is empty and the position zero.
    EXPECT_EQ(dump["stick"], nlohmann::json({{"shown", false}, {"id", ""}, {"x", 0.0f}, {"y", 0.0f}}));

    Press(*boyPiece);
    MoveTo({2.0f, -1.5f});
    bridge->Dump(dump);
    // The expected place is worked out by the fixture's own conversion from world to screen, the
    // one the pointer was moved with.
    const glm::vec2 at = Screen(glm::vec2(2.0f, -1.5f));
    EXPECT_EQ(dump["stick"]["shown"], true);
    EXPECT_EQ(dump["stick"]["id"], "stick0");
    EXPECT_NEAR(dump["stick"]["x"].get<float>(), at.x, 1e-3);
    EXPECT_NEAR(dump["stick"]["y"].get<float>(), at.y, 1e-3);
    EXPECT_GT(dump["stick"]["y"].get<float>(), 960.0f);  // below the middle: y grows downwards
}

// The board over a content folder of its own, made before the engine, for the tips file.
struct OwnContent {
    // Kept in a base class listed first, so the folder exists before the engine is given its path
    // and is removed only after the engine has gone. A member of the derived fixture would be
    // built too late.
    testsupport::TempDir content{"sticks"};
};

class StickTipsTest : public OwnContent, public StickViewTest {
protected:
    // Runs the same board on the temporary folder, which starts without a tips file. The test
    // writes one for each row.
    StickTipsTest() : StickViewTest(content.Str()) {}
};

TEST_F(StickTipsTest, AMissingOrBrokenTipHoldsThePieceAtThePicturesTopCentreWithOneLogLine) {
    // Two different lines: one for a file that can be read but lacks a usable entry for this
    // stick, and one for a file that cannot be used at all.
    const std::string noTip =
        "StickView: assets/art/shop/sticks.json has no usable tip for \"stick0\"; it holds the piece at its top centre";
    const std::string unreadable =
        "StickView: assets/art/shop/sticks.json cannot be read; every stick holds the piece at its top centre";
    struct Case {
        const char* what;
        const char* file;  // null: no file
        // Refers to one of the two strings above, which outlive the table.
        const std::string& line;
    };
    const Case cases[] = {
        {"entry left out", R"({"stick1": [200, 34]})", noTip},
        {"one number", R"({"stick0": [200]})", noTip},
        {"text", R"({"stick0": ["200", "40"]})", noTip},
        {"outside the canvas", R"({"stick0": [200, 900]})", noTip},
        {"not JSON", R"({"stick0": [200, 40)", unreadable},
        {"a list", R"([[200, 40]])", unreadable},
        {"no file", nullptr, unreadable},
    };
    const std::filesystem::path tips = content.Path() / "art" / "shop" / "sticks.json";
    std::filesystem::create_directories(tips.parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous row's file so that the row with no file finds none. Removing a file
        // that is not there is no error.
        std::filesystem::remove(tips);
        // The stream is a temporary and closes at the end of this statement, so the text is fully
        // on disk before the stick reads it.
        if (c.file != nullptr) std::ofstream(tips) << c.file;
        MakeStick();  // tips are read by each stick once
        engine.RunFrame();
        // Begun after the new stick's first frame, yet the line is still expected in it: the tips
        // are read when a drag first needs them.
        platform::LogCapture log;
        // Two drags with one stick, so the count of 1 below shows that the line is not repeated
        // for every drag.
        for (int drag = 0; drag < 2; ++drag) {
            Press(*boyPiece);
            ASSERT_TRUE(stick->Shown());
            EXPECT_NEAR(PictureOffset().x, 0.0f, 1e-4);
            // Holding at the top centre puts the tip on the upper edge, half the picture's height
            // above its centre. With the glove's real tip this would be 0.4.
            EXPECT_NEAR(PictureOffset().y, -0.5f * stick->size, 1e-4);
            Release({0.0f, 0.0f});
            engine.RunFrames(20);
        }
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
    }
}

}  // namespace
