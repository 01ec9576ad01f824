/*
 * Checks that a caption child keeps its text in step with the picture a story frame shows. The
 * fixture builds a frame with a picture, a caption object under it and a table of two pictures
 * with their captions. The tests then swap, replace or destroy the picture, run the engine for
 * counted frames, and read the text and the log. Nothing changes at the swap itself, so a frame
 * has to run before the text is read.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/FrameCaption.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// A story frame's picture with its caption child, written for two of the pictures it can show.
class FrameCaptionTest : public ::testing::Test {
protected:
    FrameCaptionTest() {
        platform::Scene& scene = engine.GetScene();
        platform::GameObject& frame = scene.CreateObject("Frame2");
        picture = &frame.AddComponent<platform::SpriteRenderer>();
        picture->SetSprite({"art/level5/frame2.svg"});
        platform::GameObject& object = scene.CreateObject("Caption", &frame);
        text = &object.AddComponent<platform::WorldText>();
        text->text = "The prison wall";
        caption = &object.AddComponent<game::FrameCaption>();
        caption->picture = picture->Self<platform::SpriteRenderer>();
        caption->captions = {{{"art/level5/frame2.svg"}, "The prison wall"},
                             {{"art/level5/withShovel.svg"}, "Digging all night"}};
    }

    // Declared before the engine, so the capture is built first and destroyed last, and covers
    // what the engine logs from start to end.
    platform::LogCapture log;
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::SpriteRenderer* picture = nullptr;
    platform::WorldText* text = nullptr;
    game::FrameCaption* caption = nullptr;
};

TEST_F(FrameCaptionTest, CaptionFollowsEachPictureSwapInTheNextFrame) {
    engine.RunFrame();
    EXPECT_EQ(text->text, "The prison wall");
    picture->SetSprite({"art/level5/withShovel.svg"});
    // Still the old text: the swap is only noticed when the next frame runs.
    EXPECT_EQ(text->text, "The prison wall");
    engine.RunFrame();
    EXPECT_EQ(text->text, "Digging all night");
    picture->SetSprite({"art/level5/frame2.svg"});
    engine.RunFrame();
    EXPECT_EQ(text->text, "The prison wall");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FrameCaptionTest, StartsWithTheCaptionOfThePictureShownThen) {
    // Swapped before the first frame, so the text preset by the fixture would survive if the
    // caption were not also set at the start.
    picture->SetSprite({"art/level5/withShovel.svg"});
    engine.RunFrame();
    EXPECT_EQ(text->text, "Digging all night");
}

TEST_F(FrameCaptionTest, PictureWithoutACaptionClearsItAndSaysSoOnce) {
    engine.RunFrame();
    picture->SetSprite({"art/level5/finish.svg"});
    // Three frames on the same missing picture: one log entry shows that the line is written per
    // change and not per frame.
    engine.RunFrames(3);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(log.Count("FrameCaption \"Caption\": no caption for art/level5/finish.svg"), 1);
}

TEST_F(FrameCaptionTest, RemovedPictureLeavesTheCaptionAsItIs) {
    platform::GameObject& other = engine.GetScene().CreateObject("Other");
    auto& shown = other.AddComponent<platform::SpriteRenderer>();
    shown.SetSprite({"art/level5/withShovel.svg"});
    // The caption watches a picture on a separate object, because destroying its own parent frame
    // would take the caption with it.
    caption->picture = shown.Self<platform::SpriteRenderer>();
    engine.RunFrame();
    EXPECT_EQ(text->text, "Digging all night");
    engine.GetScene().DestroyImmediate(other);
    engine.RunFrames(2);
    EXPECT_EQ(text->text, "Digging all night");
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
