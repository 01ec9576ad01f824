/*
 * Runs the level script in a headless engine and checks how it judges the pieces on two story
 * frames. A test fills drop points, raises GlobalData::checkStory and steps the engine; the script
 * lowers the flag on its next frame, judges 0.5 s later and changes a matched frame's picture
 * another 0.5 s after that. At 60 frames a second this means 1 frame for the poll and 30 for each
 * wait, which is where the 31 and 30 in the tests come from.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "board/FrameView3Character.h"
#include "core/Controller.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "levels/LevelView1.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

using platform::GameObject;

namespace {

// Level 1's script over two story frames whose drop point records the test fills by hand, as the
// board would after a drop.
class LevelView1Test : public ::testing::Test {
protected:
    LevelView1Test() {
        game::RegisterAllComponents(engine.Registry());
        platform::Scene& scene = engine.GetScene();
        GameObject& controllerObject = scene.CreateObject("Controller");
        levels = &controllerObject.AddComponent<game::LevelController>();
        controller = &controllerObject.AddComponent<game::Controller>();
        controller->levelController = levels->Self<game::LevelController>();
        game::Controller::self.Register(*controller);

        GameObject& level = scene.CreateObject("Level1");
        // The level stays inactive until its frames and pictures are set, because the script
        // registers its title and finish picture as soon as it is enabled. Activating it last lets
        // that step see complete fields.
        level.SetActive(false);
        frames[0] = MakeFrame(level, "Frame1");
        frames[1] = MakeFrame(level, "Frame2");
        script = &level.AddComponent<game::LevelView1>();
        script->frame1 = frames[0]->Object().GetComponent<platform::SpriteRenderer>()->Self<platform::SpriteRenderer>();
        script->frame2 = frames[1]->Object().GetComponent<platform::SpriteRenderer>()->Self<platform::SpriteRenderer>();
        script->finish512 = {"art/level1/finish512.svg"};
        script->parkGateMatched = {"art/level1/parkGateMatched.svg"};
        script->finish = {"art/level1/finish.svg"};
        level.SetActive(true);
    }

    // Builds one story frame: the frame object has the story picture, and an inactive child has
    // the renderer that shows the tick or cross. The view's image points at the child, so the
    // tests can follow both pictures separately. The scene owns the objects; the returned pointer
    // is only for looking.
    game::FrameView3Character* MakeFrame(GameObject& level, const std::string& name) {
        GameObject& frame = engine.GetScene().CreateObject(name, &level);
        frame.AddComponent<platform::SpriteRenderer>().sprite = {"art/level1/frame.svg"};
        GameObject& indicator = engine.GetScene().CreateObject("indicator", &frame);
        indicator.AddComponent<platform::SpriteRenderer>();
        indicator.SetActive(false);
        auto& view = frame.AddComponent<game::FrameView3Character>();
        view.image = indicator.GetComponent<platform::SpriteRenderer>()->Self<platform::SpriteRenderer>();
        view.tick = {"art/board/tick.svg"};
        view.cross = {"art/board/cross.svg"};
        return &view;
    }

    // Puts an occupant with this layer on a drop point of a story frame (0 clears it).
    void Occupy(int frame, int point, int layer) {
        // Frames count from 1 here but from 0 in the array, while the point number is passed on as
        // it is. Writing through the returned pointer changes the view's own record. A null record
        // ends only this helper, not the calling test.
        platform::Ref<GameObject>* record = frames[frame - 1]->Record(point);
        ASSERT_NE(record, nullptr);
        // Clearing empties the record only; the piece object itself stays in the scene.
        if (layer == 0) {
            record->Reset();
            return;
        }
        GameObject& piece = engine.GetScene().CreateObject("piece", &frames[frame - 1]->Object());
        piece.SetLayer(layer);
        *record = piece.Self();
    }
    bool IndicatorShown(int frame) const { return frames[frame - 1]->image->Object().ActiveSelf(); }
    // Tells which picture is set, not whether it is visible, so tests pair it with IndicatorShown.
    std::string Indicator(int frame) const { return frames[frame - 1]->image->Sprite().path; }

    // Declared before the engine, so the log capture is already in place when the engine starts
    // and is still there when it is torn down.
    platform::LogCapture log;
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    // These pointers lead into objects of the engine's scene and are valid only while the engine
    // lives.
    game::LevelController* levels = nullptr;
    game::Controller* controller = nullptr;
    game::FrameView3Character* frames[2] = {nullptr, nullptr};
    game::LevelView1* script = nullptr;
};

// No frame is stepped here: enabling the level in the constructor was enough.
TEST_F(LevelView1Test, RegistersTitleAndFinishPictureWhenEnabled) {
    EXPECT_EQ(levels->gameTitletxt, "First meet");
    EXPECT_EQ(levels->currentLevelFinishImage.path, "art/level1/finish512.svg");
}

TEST_F(LevelView1Test, RightPairInFrameOneTicksHalfASecondLaterAndSwapsThePicture) {
    // Layers 9 and 8 are the right pair for frame 1. Other tests place 8 first and 9 second and
    // also match, so the order does not matter there.
    Occupy(1, 1, 9);
    Occupy(1, 2, 8);
    game::GlobalData::checkStory = true;
    engine.RunFrame();  // the poll sees the flag in frame 1 and lowers it
    EXPECT_FALSE(game::GlobalData::checkStory);
    // The poll was in frame 1, so this ends at frame 30, 29/60 s after it and one frame short of
    // the test.
    engine.RunFrames(29);
    EXPECT_FALSE(script->matched1);
    engine.RunFrame();  // 0.5 s after the poll
    EXPECT_TRUE(script->matched1);
    EXPECT_TRUE(IndicatorShown(1));
    EXPECT_EQ(Indicator(1), "art/board/tick.svg");
    EXPECT_FALSE(IndicatorShown(2));  // frame 2 has empty points
    EXPECT_EQ(log.Count("checking ...."), 1);
    EXPECT_EQ(log.Count("story matched"), 1);
    EXPECT_EQ(script->frame1->Sprite().path, "art/level1/frame.svg");
    engine.RunFrames(30);  // the frame-1 outcome waits another 0.5 s
    EXPECT_EQ(script->frame1->Sprite().path, "art/level1/parkGateMatched.svg");
    EXPECT_EQ(script->frame1->SortingOrder(), 3);
    EXPECT_EQ(script->frame2->Sprite().path, "art/level1/frame.svg");
}

TEST_F(LevelView1Test, WrongPairCrossesAndAnEmptyPointHidesTheCrossAtTheNextTest) {
    Occupy(1, 1, 8);
    Occupy(1, 2, 11);
    game::GlobalData::checkStory = true;
    engine.RunFrames(31);
    EXPECT_FALSE(script->matched1);
    EXPECT_EQ(Indicator(1), "art/board/cross.svg");
    EXPECT_TRUE(IndicatorShown(1));
    EXPECT_EQ(log.Count("story not matched"), 1);

    // With one point empty the pair is neither right nor wrong: the test still runs and logs
    // "checking ....", but it hides the cross and adds no second "story not matched".
    Occupy(1, 2, 0);  // the grandpa is tapped away
    game::GlobalData::checkStory = true;
    engine.RunFrames(31);
    EXPECT_FALSE(IndicatorShown(1));
    EXPECT_EQ(log.Count("checking ...."), 2);
    EXPECT_EQ(log.Count("story not matched"), 1);
}

TEST_F(LevelView1Test, FrameTwoFilledFirstIsJudgedInThePassWhereFrameOneMatches) {
    // Frame 2 already holds its right pair here, yet it gets neither tick nor cross while frame 1
    // is empty.
    Occupy(2, 1, 8);
    Occupy(2, 2, 9);
    game::GlobalData::checkStory = true;
    engine.RunFrames(31);
    EXPECT_FALSE(IndicatorShown(2));  // locked until frame 1 is right
    EXPECT_FALSE(script->matched2);

    Occupy(1, 1, 8);
    Occupy(1, 2, 9);
    // Filling the points does not start a test; the flag must be raised again. This single pass
    // then judges frame 1 and, since it matches, frame 2 as well, which gives the two "story
    // matched" lines.
    game::GlobalData::checkStory = true;
    engine.RunFrames(31);
    EXPECT_TRUE(script->matched1);
    EXPECT_TRUE(script->matched2);
    EXPECT_EQ(Indicator(2), "art/board/tick.svg");
    EXPECT_EQ(log.Count("story matched"), 2);
    engine.RunFrames(30);  // levelWin, then the finish picture 0.5 s later
    EXPECT_EQ(script->frame2->Sprite().path, "art/level1/finish.svg");
    EXPECT_EQ(script->frame2->SortingOrder(), 3);

    // Won: later tests do nothing, even after a piece is removed.
    Occupy(1, 1, 0);
    // The count stays at the 2 earlier passes, and the tick on frame 1 remains although one of its
    // points is now empty.
    game::GlobalData::checkStory = true;
    engine.RunFrames(31);
    EXPECT_EQ(log.Count("checking ...."), 2);
    EXPECT_TRUE(IndicatorShown(1));
}

TEST_F(LevelView1Test, OneTestPerSeenRaiseAndTestsRunAtTheirOwnTimes) {
    Occupy(1, 1, 8);
    Occupy(1, 2, 10);
    // Raised twice before the script's next frame: one test.
    game::GlobalData::checkStory = true;
    // The flag is a plain on/off value, so a second raise before the poll leaves nothing extra to
    // see.
    game::GlobalData::checkStory = true;
    engine.RunFrame();
    // Raised again 0.3 s later: a second test, 0.3 s after the first.
    engine.RunFrames(17);
    // The first poll was in frame 1 and this one falls in frame 19. Their tests come 30 frames
    // later, in frames 31 and 49, so the later raise neither delays nor replaces the test already
    // waiting.
    game::GlobalData::checkStory = true;
    engine.RunFrame();
    engine.RunFrames(11);
    EXPECT_EQ(log.Count("checking ...."), 0);
    engine.RunFrame();  // 0.5 s after the first poll
    EXPECT_EQ(log.Count("checking ...."), 1);
    engine.RunFrames(17);
    EXPECT_EQ(log.Count("checking ...."), 1);
    engine.RunFrame();  // 0.5 s after the second
    EXPECT_EQ(log.Count("checking ...."), 2);
    EXPECT_EQ(log.Count("story not matched"), 2);
}

}  // namespace
