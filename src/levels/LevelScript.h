#pragma once

#include <optional>

#include "levels/StoryScript.h"
#include "platform/data/FieldList.h"

namespace game {

// What a story frame must show: a pair of layers on points 1 and 2 (either order), or one layer on
// one point.
struct StoryRule {
    int point = 0;  // 0 for a pair rule
    int layerA = 0;
    int layerB = 0;

    static constexpr StoryRule Pair(int a, int b) { return {0, a, b}; }
    static constexpr StoryRule Single(int point, int layer) { return {point, layer, 0}; }
};

// A level whose story frames are sprite renderers and whose tests follow the common pattern:
// frame 1 against its rule, then frame 2 once frame 1 matched, a tick or a cross each, the level's
// pictures swapped in on a match. A level fills in its rules, outcomes and log lines.
class LevelScript : public StoryScript {
public:
    platform::Ref<platform::SpriteRenderer> frame1;
    platform::Ref<platform::SpriteRenderer> frame2;

    void Check1() override;
    void Check2() override;

    FrameView3Character* StoryFrame(int which) const override;
    platform::SpriteRenderer* FramePicture(int which) const override;
    // What frame 1 asks for, for the first-run hand that shows a new player the first move.
    StoryRule FirstFrameRule() const { return Frame1Rule(); }

protected:
    // Which of the common log lines the level writes.
    struct LogLines {
        bool checking = false;        // "checking ...." before every frame-1 test
        bool frame1Matched = false;   // "story matched" on a frame-1 match
        bool frame1Wrong = false;     // "story not matched" on a frame-1 mismatch
        bool frame2 = false;          // "story matched" / "story not matched" on frame-2 tests
    };

    virtual StoryRule Frame1Rule() const = 0;
    virtual StoryRule Frame2Rule() const = 0;
    virtual LogLines Logs() const { return {}; }
    // Whether the frame-2 match itself ends the level (its outcome then only shows the ending).
    virtual bool EndsOnMatch() const { return false; }
    virtual platform::Sequence Change1() = 0;
    virtual platform::Sequence Change2() = 0;

    // Waits, shows `picture1` on frame 1 (and `picture2` on frame 2 when given), frame 1 in front.
    platform::Sequence StandardChange1(float wait, platform::AssetPath picture1, std::optional<platform::AssetPath> picture2);
    // levelWin; 0.5 s; `finish` on frame 2 in front; 0.5 s; game over.
    platform::Sequence StandardChange2(platform::AssetPath finish);
    // levelWin; 0.5 s; `ending` on frame 2 in front (the level is ended elsewhere).
    platform::Sequence ShowEnding(platform::AssetPath ending);

    static bool Filled(const FrameView3Character& view, const StoryRule& rule);
    static bool Holds(const FrameView3Character& view, const StoryRule& rule);

    // The fields every level lists first (title and the two frames) and the match flags it lists
    // after its pictures, finish picture and own flags.
    template <class T>
    static void HeadFields(platform::FieldList<T>& f) {
        f.Add("title", &T::title).Add("frame1", &T::frame1).Add("frame2", &T::frame2);
    }
    template <class T>
    static void MatchFields(platform::FieldList<T>& f) {
        f.Add("matched1", &T::matched1).Add("matched2", &T::matched2);
    }
};

// The frame-1 answer of levels 4, 5 and 7 to 13 carries two flags that nothing reads.
struct ControlFlags {
    bool control1 = false;
    bool control2 = false;
};

}  // namespace game
