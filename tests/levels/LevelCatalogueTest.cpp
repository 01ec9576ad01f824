/*
 * Plays the game's real level templates to check their data and scripts together: how a level is
 * won, what a wrong answer does and which pieces are refused. A test spawns one level, writes
 * pieces into the drop point records, asks for a judgement through `GlobalData::checkStory` and
 * steps frames at 60 a second, looking at pictures, indicators, captions, sounds and log lines.
 * Tables of wins, guards and wrong answers drive the parameterised tests, so a change to a level's
 * rules or timing usually needs a change to its rows. Levels 2 and 3 also have tests of their own
 * for their extra branches.
 */
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "audio/AudioGameComponents.h"
#include "audio/SoundManager.h"
#include "board/BoardComponents.h"
#include "board/FrameCaption.h"
#include "board/FrameView3Character.h"
#include "board/PlayerController.h"
#include "board/PoofView.h"
#include "core/Controller.h"
#include "core/CoreComponents.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "levels/LevelComponents.h"
#include "levels/LevelSolutions.h"
#include "levels/LevelView2.h"
#include "levels/LevelView3.h"
#include "levels/StoryScript.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"
#include "shop/ShopComponents.h"
#include "toolkit/ToolkitComponents.h"
#include "ui/UIDeadEnd.h"
#include "ui/UIPulse.h"
#include "ui/UiGameComponents.h"

namespace {

using platform::GameObject;

// A piece on a drop point: story frame, point, object layer.
struct Placement {
    int frame;
    int point;
    // Besides the object's name, this is what Occupy gives a level to judge a piece by; the object
    // has no sprite or character.
    int layer;
};

// The lines the level scripts write; everything else in the log is left out of the comparisons.
const std::set<std::string> kStoryLines = {"checking ....", "story matched", "story not matched", "with gf",
                                           "with wife", "here", "lightup the room"};

// The game's real level templates, spawned one at a time next to the controllers and the sound
// sources they talk to. Drops are stood in for by writing the drop point records, as the board's
// placing sequence does.
class LevelCatalogueTest : public ::testing::Test {
protected:
    LevelCatalogueTest() {
        // The page templates sit in the same folder and are read with the levels.
        game::RegisterAllComponents(engine.Registry());

        GameObject& controllers = scene.CreateObject("Controllers");
        auto& registry = controllers.AddComponent<game::Controller>();
        levelController = &controllers.AddComponent<game::LevelController>();
        auto& gameController = controllers.AddComponent<game::GameController>();
        requests = &controllers.AddComponent<game::PlayerController>();
        // The references are filled in before the registry is published in the static
        // `Controller::self`, so a script that looks there finds all three controllers.
        registry.levelController = levelController->Self<game::LevelController>();
        registry.gameController = gameController.Self<game::GameController>();
        registry.playerController = requests->Self<game::PlayerController>();
        game::Controller::self.Register(registry);

        GameObject& soundObject = scene.CreateObject("Sound");
        sound = &soundObject.AddComponent<game::SoundManager>();
        // Each pair holds the address of a field in the sound manager and the clip for it; the
        // loop makes a source and writes it through that pointer. One source for each sound is
        // what lets a test tell which of them is playing.
        for (auto [source, clip] : {std::pair{&sound->matchedRight, "audio/matchedRight.wav"},
                                    std::pair{&sound->matchedWrong, "audio/matchedWrong.wav"},
                                    std::pair{&sound->levelWin, "audio/levelWin.wav"},
                                    std::pair{&sound->poof, "audio/poof.wav"}}) {
            auto& audio = scene.CreateObject(clip, &soundObject).AddComponent<platform::AudioSource>();
            audio.clip = {clip};
            *source = audio.Self<platform::AudioSource>();
        }

        GameObject& poofObject = scene.CreateObject("Poof");
        poof = &poofObject.AddComponent<game::PoofView>();
        GameObject& puff = scene.CreateObject("Puff", &poofObject);
        puff.AddComponent<platform::SpriteRenderer>();
        puff.SetActive(false);
        poof->puff = puff.Self();

        // The gameplay page's dead-end message and its replay button.
        GameObject& deadEndObject = scene.CreateObject("DeadEnd");
        deadEnd = &deadEndObject.AddComponent<game::UIDeadEnd>();
        GameObject& box = scene.CreateObject("Message", &deadEndObject);
        deadEnd->text = box.AddComponent<platform::Text>().Self<platform::Text>();
        // Off from the start, so that `Shown` is false until a level reaches a dead end.
        box.SetActive(false);
        deadEnd->message = box.Self();
        deadEnd->replayPulse = scene.CreateObject("Replay").AddComponent<game::UIPulse>().Self<game::UIPulse>();
        // Gives the controllers and the page's components a frame to start in before a level is
        // spawned among them.
        engine.RunFrame();
    }
    // The solutions are static and one test reads a board into them; without this, that board
    // would still be known to the tests that run after it.
    ~LevelCatalogueTest() override { game::LevelSolutions::Clear(); }

    // Static, because it is called to initialise `engine` while the fixture is still being built.
    static platform::Engine::Options Options() {
        platform::Engine::Options o;
        o.assetsDir = SF_ASSETS_DIR;
        // With this fixed step the waits in the win table are whole numbers of frames, such as 0.1
        // s for 6 and 0.5 s for 30, which makes the checks one frame early possible.
        o.frameStep = 1.0 / 60.0;
        return o;
    }

    // Spawns level n as the level controller would, with "LEVELS_KEY" = n stored.
    void Spawn(int n) {
        // The stored number has to agree with the template, as a win is expected to raise it from
        // n to n + 1. The ASSERTs below leave just this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null `script`.
        engine.GetSettings().SetInt("LEVELS_KEY", n);
        const platform::TemplateRef level = engine.Assets().FindTemplate("Level" + std::to_string(n));
        ASSERT_TRUE(level) << "no template Level" << n;
        GameObject* instance = scene.Instantiate(level);
        ASSERT_NE(instance, nullptr);
        script = instance->GetComponent<game::StoryScript>();
        ASSERT_NE(script, nullptr);
        // Callers read the title and the opening pictures straight after this, so the script gets
        // a frame to start in.
        engine.RunFrame();
    }

    // Needs a spawned level: `script` is null until Spawn has succeeded, and the frame is used
    // without a check.
    game::FrameView3Character& Frame(int which) { return *script->StoryFrame(which); }

    // Puts a piece of this layer on a drop point, as a finished drop would.
    GameObject& Occupy(const Placement& p) {
        // The name comes from the layer, `piece8` for layer 8, and the dead-end board of level 2
        // is written with such names. A record that already holds a piece is overwritten, while
        // the old object stays in the scene.
        GameObject& piece = scene.CreateObject("piece" + std::to_string(p.layer));
        piece.SetLayer(p.layer);
        platform::Ref<GameObject>* record = Frame(p.frame).Record(p.point);
        EXPECT_NE(record, nullptr) << "frame " << p.frame << " has no point " << p.point;
        // `Record` gives null for a point the frame does not have. That is reported as a failure
        // just above, and the piece is returned all the same, so the caller's reference stays
        // valid.
        if (record != nullptr) *record = piece.Self();
        return piece;
    }
    void Occupy(const std::vector<Placement>& placements) {
        for (const Placement& p : placements) Occupy(p);
    }

    // Asks for a test and runs to the frame in which it happens (the poll, then 0.5 s).
    void Test() {
        // One frame lets the script see the flag and 30 more make up the 0.5 s, so the judgement
        // has just happened when this returns. The waits in the win table count from that frame; a
        // frame more or less here would upset the checks made a frame early.
        game::GlobalData::checkStory = true;
        engine.RunFrame();
        engine.RunFrames(30);
    }
    // Adding a half rounds to the nearest frame. For 0.5 s less a sixtieth the product should be
    // 29 but can come out slightly lower, and a plain cast would then give 28.
    void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Gives "hidden" when there is no image or when it or a parent is switched off. A visible
    // image counts as a tick if it shows the frame's own tick picture, and as a cross otherwise.
    std::string Indicator(int which) {
        const platform::SpriteRenderer* image = Frame(which).image.Get();
        if (image == nullptr || !image->Object().ActiveInHierarchy()) return "hidden";
        return image->Sprite().path == Frame(which).tick.path ? "tick" : "cross";
    }
    std::string Picture(int which) { return script->FramePicture(which)->Sprite().path; }
    int Order(int which) { return script->FramePicture(which)->SortingOrder(); }
    // The value of one of the script's picture fields, as the template set it.
    std::string Field(const std::string& name) {
        // The picture fields differ from one script to the next, so they are looked up by name in
        // the registry's dump, which lets the tables name them as text. For a name the script
        // lacks, the text returned is no picture path, so an EXPECT_EQ against a picture fails and
        // prints the name.
        const nlohmann::json dumped = engine.Registry().Dump(*script);
        return dumped.contains(name) ? dumped[name].get<std::string>() : "(no field " + name + ")";
    }
    int StoredLevel() { return engine.GetSettings().GetInt("LEVELS_KEY"); }
    // The caption story frame `which` shows, and the one its data writes for `picture` ("" for none).
    std::string Caption(int which) {
        // Reads the text on show, whereas CaptionFor reads the list it should have come from;
        // comparing the two finds a caption left behind by an earlier picture.
        const GameObject* caption = Frame(which).Object().Find("Caption");
        const auto* text = caption != nullptr ? caption->GetComponent<platform::WorldText>() : nullptr;
        return text != nullptr ? text->text : "(no caption)";
    }
    // The empty result covers three cases alike: no caption object, no list on it, or no entry for
    // the picture. If a picture is listed twice, the first entry counts.
    std::string CaptionFor(int which, const std::string& picture) {
        const GameObject* caption = Frame(which).Object().Find("Caption");
        const auto* captions = caption != nullptr ? caption->GetComponent<game::FrameCaption>() : nullptr;
        if (captions == nullptr) return "";
        for (const game::PictureCaption& c : captions->captions)
            if (c.picture.path == picture) return c.text;
        return "";
    }
    // Both frames' captions are the ones written for the pictures they show.
    void ExpectCaptionsOfThePictures(const std::string& when) {
        for (int which : {1, 2}) {
            SCOPED_TRACE(when + ", frame " + std::to_string(which));
            // Checked apart from the comparison below, where a picture without an entry would give
            // "" and so agree with a caption that is empty too.
            EXPECT_NE(CaptionFor(which, Picture(which)), "") << "no caption for " << Picture(which);
            EXPECT_EQ(Caption(which), CaptionFor(which, Picture(which)));
        }
    }
    // The source is tested before it is used, so one that is unset or gone counts as not playing.
    bool Playing(const game::SoundManager::Source& source) const { return source && source->IsPlaying(); }
    // Keeps the order and any repeats, so a comparison with a table also catches a line written
    // once too often.
    std::vector<std::string> StoryLines() const {
        std::vector<std::string> lines;
        for (const auto& e : log.Entries())
            if (kStoryLines.count(e.text) != 0) lines.push_back(e.text);
        return lines;
    }

    // Members are built from top to bottom and destroyed the other way round. The log capture and
    // the reset of statics are in place before the engine starts, and `scene` refers into the
    // engine, so it has to come after it.
    platform::LogCapture log;
    testsupport::CleanStatics statics;
    platform::Engine engine{Options()};
    platform::Scene& scene = engine.GetScene();
    game::LevelController* levelController = nullptr;
    game::PlayerController* requests = nullptr;
    game::SoundManager* sound = nullptr;
    game::PoofView* poof = nullptr;
    game::UIDeadEnd* deadEnd = nullptr;
    // Set by Spawn; it points into the spawned level, which the scene owns.
    game::StoryScript* script = nullptr;
};

// How each level is won, and what it shows and when.
struct Win {
    int level;
    const char* title;
    std::vector<Placement> frame1;
    double change1Wait;             // from the frame-1 tick to the new pictures
    const char* frame1Picture;      // field shown on frame 1
    const char* frame2Picture;      // field shown on frame 2 then ("" keeps its own)
    std::vector<Placement> frame2;
    double endingWait;              // from the frame-2 tick to the last picture
    const char* ending;             // field shown on frame 2 at the end
    // Zero means that the next level is stored in the very frame of the match, which the win test
    // checks in a separate branch.
    double gameOverWait;            // from the frame-2 tick to the next level being stored
    // An empty list is compared as well: such a level must write none of the known lines.
    std::vector<std::string> logs;  // story lines of the whole win
};

// A local static is built at the first call, so the rows exist whenever the suite's registration
// asks for them. Level 3 as an example: layer 10 on point 1 of frame 1 changes both pictures after
// 0.2 s; then layer 15 on point 3 and layer 11 on point 2 of frame 2 bring the last picture 0.2 s
// after the match, and level 4 is stored at the match itself.
const std::vector<Win>& Wins() {
    static const std::vector<Win> wins = {
        {1, "First meet", {{1, 1, 8}, {1, 2, 9}}, 0.5, "parkGateMatched", "", {{2, 1, 9}, {2, 2, 8}}, 0.5, "finish", 1.0,
         {"checking ....", "story matched", "story matched"}},
        {2, "Cheating Husband", {{1, 1, 9}, {1, 2, 8}}, 0.5, "with_girlfriend", "with_girlfriend", {{2, 1, 16}}, 0.5,
         "finish_gf", 0.0, {"with gf", "story matched"}},
        {3, "Catch The Thief", {{1, 1, 10}}, 0.2, "theifWithLock", "theifWithLock", {{2, 3, 15}, {2, 2, 11}}, 0.2,
         "lightUpWithPolice", 0.0, {"lightup the room"}},
        {4, "Effective Banana Peel", {{1, 1, 11}, {1, 2, 10}}, 0.5, "runnig2", "runnig2", {{2, 2, 15}}, 0.5, "thiefDone",
         0.0, {}},
        {5, "Prison Escape", {{1, 1, 15}, {1, 2, 8}}, 0.5, "withShovel", "withShovel", {{2, 2, 17}}, 0.5, "finish", 1.0,
         {"story matched", "story matched"}},
        {6, "Zombie spidy", {{1, 1, 8}}, 0.1, "reading", "reading", {{2, 2, 15}}, 1.5, "finish", 2.0, {}},
        {7, "Scare The Virus", {{1, 1, 8}, {1, 2, 12}}, 0.1, "scared", "scared", {{2, 2, 15}}, 0.5, "finish", 1.0,
         {"story matched", "story matched"}},
        {8, "Save a Life", {{1, 1, 8}}, 0.1, "scared", "scared", {{2, 2, 15}}, 0.5, "finish", 1.0,
         {"story matched", "story matched"}},
        {9, "Saving a Girl", {{1, 1, 13}, {1, 2, 9}}, 0.1, "eveTeasing", "eveTeasing", {{2, 1, 11}, {2, 2, 8}}, 0.5,
         "finish", 1.0, {"story matched", "story matched"}},
        {10, "Dodge The Rain Water", {{1, 1, 8}, {1, 2, 14}}, 0.1, "splashingWater", "splashingWater", {{2, 1, 15}},
         0.5, "finish", 1.0, {"story matched", "story matched"}},
        {11, "Hide The LoveBirds", {{1, 1, 9}, {1, 2, 8}}, 0.1, "kissing", "kissing", {{2, 1, 15}}, 0.5, "finish", 1.0,
         {"story matched", "story matched"}},
        {12, "Prank The Bully", {{1, 1, 8}, {1, 2, 13}}, 0.1, "throttling", "throttling2", {{2, 1, 15}}, 0.5, "finish",
         1.0, {"story matched", "story matched"}},
        {13, "Make it Work", {{1, 1, 17}, {1, 2, 8}}, 0.1, "sad", "sad", {{2, 1, 15}}, 0.5, "finish", 1.0,
         {"story matched", "story matched"}},
    };
    return wins;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of `Win`.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Win& w, std::ostream* os) { *os << "level " << w.level; }

class LevelWinTest : public LevelCatalogueTest, public ::testing::WithParamInterface<Win> {};

// Follows a win in two halves, one for each frame. A timed change is looked for one frame before
// its moment and again on it, so being a single frame early or late is enough to fail.
TEST_P(LevelWinTest, WinsWithItsPicturesAtTheirTimes) {
    const Win& w = GetParam();
    ASSERT_NO_FATAL_FAILURE(Spawn(w.level));
    EXPECT_EQ(levelController->gameTitletxt, w.title);
    EXPECT_EQ(levelController->currentLevelFinishImage.path, Field("finish512"));
    // Kept before a piece is placed: level 1 names no new picture for frame 2, which must then
    // still show this one after the first match.
    const std::string opening2 = Picture(2);

    Occupy(w.frame1);
    Test();
    EXPECT_TRUE(script->matched1);
    EXPECT_EQ(Indicator(1), "tick");
    EXPECT_TRUE(Playing(sound->matchedRight));
    EXPECT_EQ(Indicator(2), "hidden");
    // Test ended on the frame of the judgement. For a wait of 0.5 s this runs 29 frames, the last
    // moment for the old picture, and the single frame below is the 30th.
    RunSeconds(w.change1Wait - 1.0 / 60.0);
    EXPECT_NE(Picture(1), Field(w.frame1Picture)) << "a frame early";
    EXPECT_FALSE(Frame(1).covered) << "a frame early";
    engine.RunFrame();
    EXPECT_EQ(Picture(1), Field(w.frame1Picture));
    EXPECT_EQ(Order(1), 3);
    // The new picture hides frame 1's pieces from taps.
    EXPECT_TRUE(Frame(1).covered);
    EXPECT_FALSE(Frame(2).covered);
    // The star reads the first character, which is zero just for "", so an empty name falls back
    // to the opening picture.
    EXPECT_EQ(Picture(2), *w.frame2Picture ? Field(w.frame2Picture) : opening2);
    // Frame 2 may show a new picture by now, but not a raised one: its own pieces are still to
    // come, so it keeps order 0 and stays uncovered.
    EXPECT_EQ(Order(2), 0);

    Occupy(w.frame2);
    Test();
    EXPECT_TRUE(script->matched2);
    EXPECT_EQ(Indicator(2), "tick");
    EXPECT_TRUE(Playing(sound->levelWin));
    if (w.gameOverWait == 0.0) {
        EXPECT_EQ(StoredLevel(), w.level + 1) << "stored at the match";
    }
    // Steps to `seconds` after the frame-2 test.
    int ran = 0;
    // Turns a time since the frame-2 test into the frames still missing, so both waits can be
    // given from the same start. Level 6 stops at frames 89, 90, 119 and 120 for its 1.5 s and 2.0
    // s. Times must not go backwards, which holds while `gameOverWait` is later than `endingWait`
    // or zero.
    const auto runTo = [&](double seconds) {
        const int target = static_cast<int>(seconds * 60.0 + 0.5);
        engine.RunFrames(target - ran);
        ran = target;
    };
    runTo(w.endingWait - 1.0 / 60.0);
    EXPECT_NE(Picture(2), Field(w.ending)) << "a frame early";
    runTo(w.endingWait);
    EXPECT_EQ(Picture(2), Field(w.ending));
    EXPECT_EQ(Order(2), 3);
    EXPECT_TRUE(Frame(2).covered);
    EXPECT_FALSE(deadEnd->Shown());
    if (w.gameOverWait > 0.0) {
        runTo(w.gameOverWait - 1.0 / 60.0);
        EXPECT_EQ(StoredLevel(), w.level) << "a frame early";
        runTo(w.gameOverWait);
        EXPECT_EQ(StoredLevel(), w.level + 1);
    }
    // The log is not cleared on the way, so this covers the lines from the spawn to the end, in
    // order.
    EXPECT_EQ(StoryLines(), w.logs);
}

// Serves both LevelWinTest tests, the caption test further down included. The generator names a
// case by its level, such as Level7, instead of by its place in the table.
INSTANTIATE_TEST_SUITE_P(Catalogue, LevelWinTest, ::testing::ValuesIn(Wins()),
                         [](const ::testing::TestParamInfo<Win>& info) { return "Level" + std::to_string(info.param.level); });

// The caption follows the picture through a win: once frame 2 takes frame 1's picture, its own
// caption (which names frame 2's place) must not stay under it.
TEST_P(LevelWinTest, CaptionsBelongToThePicturesShown) {
    const Win& w = GetParam();
    ASSERT_NO_FATAL_FAILURE(Spawn(w.level));
    ExpectCaptionsOfThePictures("opening");
    // Frame 2's caption for its own place, kept for comparison once the pictures have changed.
    const std::string opening2 = Caption(2);

    Occupy(w.frame1);
    Test();
    RunSeconds(w.change1Wait);
    engine.RunFrame();  // the caption follows in the frame after the swap
    ExpectCaptionsOfThePictures("after the frame-1 match");
    // Holds where frame 2 took over frame 1's picture. Level 1 leaves frame 2 alone, and level 12
    // names a different field for it, so the check on the caption list above has to do for cases
    // like those.
    if (Picture(2) == Picture(1)) {
        EXPECT_NE(Caption(2), opening2) << "frame 2 shows frame 1's picture under its own place's caption";
    }

    Occupy(w.frame2);
    Test();
    RunSeconds(w.endingWait);
    engine.RunFrame();
    ExpectCaptionsOfThePictures("at the end");
}

// A piece dropped on a guarded point: whether the level takes it away in the next frame.
struct Guard {
    int level;
    Placement piece;
    // False rows matter as much as true ones: they show that a guard does not take a piece it
    // should leave.
    bool vanishes;
};

void PrintTo(const Guard& g, std::ostream* os) {
    *os << "level " << g.level << ", layer " << g.piece.layer << " on frame " << g.piece.frame << " point " << g.piece.point;
}

class LevelGuardTest : public LevelCatalogueTest, public ::testing::WithParamInterface<Guard> {};

// One body serves both outcomes: most expectations compare with `g.vanishes`, so a false row
// checks that the piece keeps its point and collider, does not shake and makes no sound.
TEST_P(LevelGuardTest, WrongPieceOnAGuardedPointPoofsAwayBeforeAnyTestAndShowsNoCross) {
    const Guard& g = GetParam();
    ASSERT_NO_FATAL_FAILURE(Spawn(g.level));
    GameObject& occupant = Occupy(g.piece);
    // Occupy makes a bare object; the collider is added so that the test can see it switched off
    // while the piece shakes.
    occupant.AddComponent<platform::BoxCollider2D>();
    // A reference instead of a plain pointer, because the piece may be destroyed during the test
    // and the reference then reads as false.
    const platform::Ref<GameObject> piece = occupant.Self();
    engine.RunFrame();  // the poll
    // The point is free at once; the piece shakes where it stood, out of play, then goes.
    EXPECT_EQ(!*Frame(g.piece.frame).Record(g.piece.point), g.vanishes);
    const std::vector<std::string> shaking = poof->Shaking();
    EXPECT_EQ(std::count(shaking.begin(), shaking.end(), piece->Name()) == 1, g.vanishes);
    EXPECT_EQ(piece->GetComponent<platform::BoxCollider2D>()->Enabled(), !g.vanishes);
    RunSeconds(game::PoofView::kShakeSeconds - 1.0 / 60.0);
    EXPECT_TRUE(piece) << "a frame early";
    EXPECT_FALSE(Playing(sound->poof));
    engine.RunFrame();
    EXPECT_EQ(!piece, g.vanishes);
    EXPECT_EQ(Playing(sound->poof), g.vanishes);
    EXPECT_EQ(poof->PuffCount(), g.vanishes ? 1u : 0u);
    // Asks for a judgement with the point empty again, to see that the refused piece leaves no
    // wrong answer behind.
    Test();
    // A piece that was kept may be right or wrong for its frame, so those rows promise nothing
    // about the indicator.
    if (g.vanishes) {
        EXPECT_EQ(Indicator(g.piece.frame), "hidden");
    }
}

// Several rows belong together: in level 3, layer 11 is refused on point 3 of frame 2 but stays on
// point 2, and layer 15 is the other way round. A guard that ignored the point would fail one of
// each pair.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, LevelGuardTest,
    ::testing::Values(Guard{3, {2, 3, 11}, true}, Guard{3, {2, 3, 15}, false}, Guard{3, {2, 2, 15}, true},
                      Guard{3, {2, 2, 11}, false}, Guard{3, {1, 1, 15}, true}, Guard{3, {1, 1, 12}, false},
                      Guard{4, {2, 2, 11}, true}, Guard{4, {2, 2, 15}, false}, Guard{6, {2, 2, 8}, true},
                      Guard{6, {2, 2, 15}, false}, Guard{7, {2, 2, 12}, true}, Guard{8, {2, 2, 10}, true},
                      Guard{9, {2, 1, 8}, true}, Guard{9, {2, 1, 11}, false}, Guard{9, {2, 2, 11}, true},
                      Guard{9, {2, 2, 9}, false}, Guard{10, {2, 1, 8}, true}, Guard{11, {2, 1, 9}, true},
                      Guard{11, {2, 1, 8}, false}, Guard{12, {1, 1, 13}, true}, Guard{12, {1, 2, 8}, true},
                      Guard{12, {1, 1, 8}, false}, Guard{12, {2, 1, 13}, true},
                      // levels without rules there keep any piece
                      Guard{1, {2, 1, 10}, false}, Guard{5, {2, 2, 8}, false}, Guard{13, {2, 1, 11}, false}),
    [](const ::testing::TestParamInfo<Guard>& info) {
        // Several rows share a level or even a point, and GoogleTest needs distinct names, so all
        // four numbers go in: `Guard{3, {2, 3, 11}, true}` becomes Level3Frame2Point3Layer11.
        const Guard& g = info.param;
        return "Level" + std::to_string(g.level) + "Frame" + std::to_string(g.piece.frame) + "Point" +
               std::to_string(g.piece.point) + "Layer" + std::to_string(g.piece.layer);
    });

TEST_F(LevelCatalogueTest, ARefusedPieceStillPoofsButSilentlyWithTheSoundSwitchedOff) {
    ASSERT_NO_FATAL_FAILURE(Spawn(4));
    game::SoundManager::isSound = false;
    // The guard table has this piece refused on this point of level 4, so the shake and the puff
    // are expected as there, and the sound alone stays away.
    const platform::Ref<GameObject> piece = Occupy({2, 2, 11}).Self();
    engine.RunFrame();
    EXPECT_EQ(poof->Shaking().size(), 1u);
    RunSeconds(game::PoofView::kShakeSeconds);
    EXPECT_FALSE(piece);
    EXPECT_EQ(poof->PuffCount(), 1u);
    EXPECT_FALSE(Playing(sound->poof));
}

// A wrong answer: the cross, the sound and the level's lines for it.
struct Wrong {
    int level;
    std::vector<Placement> frame1;  // a right frame 1 when frame 2 is the wrong one
    std::vector<Placement> frame2;  // empty when frame 1 is the wrong one
    std::vector<std::string> logs;  // of the test that finds the wrong answer
};

void PrintTo(const Wrong& w, std::ostream* os) { *os << "level " << w.level; }

class LevelWrongTest : public LevelCatalogueTest, public ::testing::WithParamInterface<Wrong> {};

TEST_P(LevelWrongTest, WrongAnswerGetsACrossAndKeepsTheFrameOpen) {
    const Wrong& w = GetParam();
    ASSERT_NO_FATAL_FAILURE(Spawn(w.level));
    // An empty `frame2` marks a row about frame 1. Its `frame1` pieces are then the wrong ones and
    // are placed without a test before them.
    const int frame = w.frame2.empty() ? 1 : 2;
    Occupy(w.frame1);
    if (frame == 2) {
        Test();
        // Frame 2 is judged only after frame 1 is matched, so a row whose first half is not right
        // would say nothing about its second.
        ASSERT_TRUE(script->matched1);
        Occupy(w.frame2);
    }
    // Drops the lines of the spawn and of a right frame 1. The second row of level 1 therefore
    // expects "story not matched" alone, though "checking ...." was written earlier.
    log.Clear();
    Test();
    EXPECT_EQ(Indicator(frame), "cross");
    EXPECT_TRUE(Playing(sound->matchedWrong));
    EXPECT_EQ(frame == 1 ? script->matched1 : script->matched2, false);
    EXPECT_EQ(StoryLines(), w.logs);
}

// An empty last list means that the level writes none of the known lines for that mistake. Level 2
// writes one for layer 9 on frame 2, but none for layer 10 on the same point.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, LevelWrongTest,
    ::testing::Values(Wrong{1, {{1, 1, 8}, {1, 2, 10}}, {}, {"checking ....", "story not matched"}},
                      Wrong{1, {{1, 1, 8}, {1, 2, 9}}, {{2, 1, 8}, {2, 2, 11}}, {"story not matched"}},
                      Wrong{2, {{1, 1, 8}, {1, 2, 10}}, {}, {"here"}},
                      Wrong{2, {{1, 1, 8}, {1, 2, 9}}, {{2, 1, 9}}, {"story not matched"}},
                      Wrong{2, {{1, 1, 8}, {1, 2, 9}}, {{2, 1, 10}}, {}},
                      Wrong{3, {{1, 1, 11}}, {}, {}},
                      Wrong{4, {{1, 1, 10}, {1, 2, 12}}, {}, {}},
                      Wrong{5, {{1, 1, 8}, {1, 2, 11}}, {}, {}},
                      Wrong{5, {{1, 1, 8}, {1, 2, 15}}, {{2, 2, 10}}, {"story not matched"}},
                      Wrong{6, {{1, 1, 11}}, {}, {}},
                      Wrong{7, {{1, 1, 8}, {1, 2, 10}}, {}, {}},
                      Wrong{8, {{1, 1, 10}}, {}, {}},
                      Wrong{9, {{1, 1, 9}, {1, 2, 8}}, {}, {}},
                      Wrong{9, {{1, 1, 9}, {1, 2, 13}}, {{2, 1, 11}, {2, 2, 13}}, {"story not matched"}},
                      Wrong{10, {{1, 1, 8}, {1, 2, 10}}, {}, {}},
                      Wrong{11, {{1, 1, 8}, {1, 2, 10}}, {}, {}},
                      Wrong{11, {{1, 1, 8}, {1, 2, 9}}, {{2, 1, 8}}, {"story not matched"}},
                      Wrong{13, {{1, 1, 8}, {1, 2, 11}}, {}, {}},
                      Wrong{13, {{1, 1, 8}, {1, 2, 17}}, {{2, 1, 11}}, {"story not matched"}}),
    [](const ::testing::TestParamInfo<Wrong>& info) {
        // The last piece placed tells apart the rows of one level and frame, as in
        // Level2Frame2Layer9 and Level2Frame2Layer10. A new row that shares level, frame and last
        // layer with another would need a longer name.
        const Wrong& w = info.param;
        const Placement& last = w.frame2.empty() ? w.frame1.back() : w.frame2.back();
        return "Level" + std::to_string(w.level) + (w.frame2.empty() ? "Frame1" : "Frame2") + "Layer" +
               std::to_string(last.layer);
    });

TEST_F(LevelCatalogueTest, FrameTwoFilledFirstIsJudgedInTheSameTestAsFrameOne) {
    ASSERT_NO_FATAL_FAILURE(Spawn(7));
    // This is the right piece for frame 2 of level 7, so a hidden indicator after the first test
    // is down to the order of the frames and not to a wrong answer.
    Occupy({{2, 2, 15}});
    Test();
    EXPECT_EQ(Indicator(2), "hidden");  // frame 1 is still open
    // The two pieces stand the other way round from the win table, so this also shows that level 7
    // takes them in either order.
    Occupy({{1, 1, 12}, {1, 2, 8}});
    Test();
    EXPECT_TRUE(script->matched1);
    EXPECT_TRUE(script->matched2);
    EXPECT_EQ(Indicator(1), "tick");
    EXPECT_EQ(Indicator(2), "tick");
    // Both outcomes change frame 2 (0.1 s and 0.5 s); it ends on the finish picture.
    RunSeconds(0.5);
    EXPECT_EQ(Picture(2), Field("finish"));
}

TEST_F(LevelCatalogueTest, LevelTwoWithTheWifeAtTheTableCannotBeWon) {
    ASSERT_NO_FATAL_FAILURE(Spawn(2));
    // The cast is not checked at run time; it relies on the Level2 template carrying this script.
    auto& level = static_cast<game::LevelView2&>(*script);
    // The checked solutions know this board (its pieces named as this fixture names them) as a
    // dead end.
    std::string error;
    // The entry describes the board reached below: frame 1 with the pieces of layers 8 and 16,
    // frame 2 empty, and both showing with_wife. If Occupy named its pieces in another way, this
    // text would have to follow.
    ASSERT_TRUE(game::LevelSolutions::Read(
        {{"levels", {{"Level2", {{"nextMoves", nlohmann::json::object()}, {"deadEnds", {"1: piece8,piece16 [with_wife] | 2: _ [with_wife]"}}}}}}},
        error))
        << error;
    Occupy({{1, 1, 8}, {1, 2, 16}});
    Test();
    // A cross and a set `matched1` together: frame 1 is closed and the story goes on, but along a
    // branch that cannot be won.
    EXPECT_EQ(Indicator(1), "cross");
    EXPECT_TRUE(script->matched1);
    EXPECT_TRUE(level.legal);
    EXPECT_TRUE(Playing(sound->matchedWrong));
    // The pictures change 0.5 s after the judgement, and the board is a known dead end only once
    // they have, so the message must not be up yet.
    RunSeconds(0.5 - 1.0 / 60.0);
    EXPECT_FALSE(deadEnd->Shown()) << "a frame early";
    engine.RunFrame();
    EXPECT_EQ(Picture(1), Field("with_wife"));
    EXPECT_EQ(Picture(2), Field("with_wife"));
    EXPECT_EQ(Order(1), 3);
    // With the dinner on the strip, the next frame the player is told, and pointed at the replay
    // button.
    engine.RunFrame();
    EXPECT_TRUE(deadEnd->Shown());
    EXPECT_EQ(deadEnd->text->text, "Try again from the start");
    EXPECT_TRUE(deadEnd->replayPulse->Playing());
    ExpectCaptionsOfThePictures("the wife at the table");

    // The wife at the door: a silent cross, every time.
    sound->matchedWrong->Stop();
    Occupy({{2, 1, 16}});
    // Asked twice, since the second answer must be the same as the first. The sound left over from
    // frame 1 has been stopped, so anything playing here would be new.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Test();
        EXPECT_EQ(Indicator(2), "cross");
        EXPECT_FALSE(Playing(sound->matchedWrong));
        EXPECT_FALSE(Playing(sound->matchedRight));
    }
    EXPECT_FALSE(script->matched2);
    // Longer than the longest wait in the win table, 2.0 s, so a next level stored late would show
    // up in the check below.
    RunSeconds(3.0);
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(StoryLines(), std::vector<std::string>{"with wife"});
}

TEST_F(LevelCatalogueTest, LevelTwoWinTicksFrameOneAgain) {
    ASSERT_NO_FATAL_FAILURE(Spawn(2));
    Occupy({{1, 1, 8}, {1, 2, 9}});
    Test();
    // Switched off by hand, so the tick seen at the end must have been put up again by the second
    // match and cannot be left over from the first.
    Frame(1).image->Object().SetActive(false);
    Occupy({{2, 1, 16}});
    Test();
    EXPECT_EQ(Indicator(1), "tick");
    EXPECT_EQ(Indicator(2), "tick");
    EXPECT_FALSE(deadEnd->Shown());
}

TEST_F(LevelCatalogueTest, LevelThreeJudgesTheArrestOnlyOnceTheLightIsOn) {
    ASSERT_NO_FATAL_FAILURE(Spawn(3));
    auto& level = static_cast<game::LevelView3&>(*script);
    // Layer 11 is right for frame 2, but layer 15 on point 3, which turns on the light, is still
    // missing.
    Occupy({{1, 1, 10}, {2, 2, 11}});
    Test();
    EXPECT_TRUE(script->matched1);
    EXPECT_EQ(Indicator(2), "hidden");  // the police wait in the dark
    EXPECT_FALSE(level.lighton);
    RunSeconds(0.2);
    EXPECT_EQ(Picture(2), Field("theifWithLock"));
    // The level leaves a request with the player controller: an expression and the frame it is
    // meant for. The test reads the request itself, as its bare pieces have no face to look at.
    EXPECT_EQ(requests->charExpression, game::PlayerController::EX::idle);
    EXPECT_EQ(requests->wFrame.Get(), level.frame1.Get());

    Occupy({{2, 3, 15}});
    Test();
    EXPECT_TRUE(level.lighton);
    // The light and the arrest are judged in the same test. The lit room shows at once, while the
    // picture with the police comes 0.2 s later and so is not up yet.
    EXPECT_EQ(Picture(2), Field("lightUp"));
    EXPECT_TRUE(script->matched2);
    EXPECT_EQ(Indicator(2), "tick");
    EXPECT_EQ(StoredLevel(), 4);
    EXPECT_EQ(requests->charExpression, game::PlayerController::EX::angry);
    EXPECT_EQ(requests->wFrame.Get(), level.frame2.Get());
    EXPECT_EQ(StoryLines(), std::vector<std::string>{"lightup the room"});
}

TEST_F(LevelCatalogueTest, LevelThreeLightWithoutThePoliceThenAWrongCharacter) {
    ASSERT_NO_FATAL_FAILURE(Spawn(3));
    Occupy({{1, 1, 10}});
    Test();
    Occupy({{2, 3, 15}});
    Test();
    // The light alone earns the right-answer sound but no tick, because the frame still lacks its
    // character.
    EXPECT_TRUE(Playing(sound->matchedRight));
    EXPECT_EQ(Indicator(2), "hidden");
    EXPECT_EQ(Picture(2), Field("lightUp"));
    engine.RunFrame();
    ExpectCaptionsOfThePictures("the light on");
    // The piece for the light stays on its point, so this second test finds the room already lit
    // and has just the character to judge.
    Occupy({{2, 2, 13}});
    Test();
    EXPECT_EQ(Indicator(2), "cross");
    EXPECT_TRUE(Playing(sound->matchedWrong));
    EXPECT_FALSE(script->matched2);
    EXPECT_EQ(StoryLines(), std::vector<std::string>{"lightup the room"});  // said once
}

TEST_F(LevelCatalogueTest, LevelThreeDoorPictureNeverCoversTheLitRoom) {
    ASSERT_NO_FATAL_FAILURE(Spawn(3));
    // Everything in place before the first test: frame 1's picture comes 0.2 s later, after the light.
    Occupy({{1, 1, 10}, {2, 3, 15}, {2, 2, 11}});
    Test();
    EXPECT_TRUE(script->matched2);
    // Frame 1's new picture and the arrest each come 0.2 s after their match, so by now both
    // changes are due. The first normally goes to both frames, but here it may reach frame 1
    // alone.
    RunSeconds(0.2);
    EXPECT_EQ(Picture(1), Field("theifWithLock"));
    EXPECT_EQ(Picture(2), Field("lightUpWithPolice"));
}

TEST_F(LevelCatalogueTest, LevelThreeWrongCharacterAtTheDoorLooksConfused) {
    ASSERT_NO_FATAL_FAILURE(Spawn(3));
    // The real template, standing on frame 1's point as a drop leaves it.
    GameObject* point = Frame(1).point1.Get();
    ASSERT_NE(point, nullptr);
    // Occupy's bare pieces have no face to change, so a real character is spawned. Its record is
    // then written by hand, because Occupy would make an object of its own.
    GameObject* cat = scene.Instantiate(engine.Assets().FindTemplate("BlackCat"), point->Position());
    ASSERT_NE(cat, nullptr);
    *Frame(1).Record(1) = cat->Self();
    Test();
    EXPECT_EQ(Indicator(1), "cross");
    EXPECT_EQ(requests->charExpression, game::PlayerController::EX::confused);
    RunSeconds(0.6);  // the character's own 0.5 s before its face changes
    // The request checked above shows what the level asked for; this sprite shows that the
    // character acted on it.
    const auto* sprite = cat->GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(sprite->Sprite().path, "art/characters/BlackCat/confused.svg");
}

}  // namespace
