#pragma once

#include <optional>
#include <string>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace game {

class FrameView3Character;

// What a story frame must show: a pair of layers on points 1 and 2 (either order), or one layer on
// one point.
struct StoryRule {
    int point = 0;  // 0 for a pair rule
    int layerA = 0;
    int layerB = 0;

    static StoryRule Pair(int a, int b) { return {0, a, b}; }
    static StoryRule Single(int point, int layer) { return {point, layer, 0}; }
};

// The story logic every level shares: register the title and finish picture when the level is
// enabled, poll `checkStory` each frame, and test frame 1, then frame 2, half a second later.
// A level fills in its rules, pictures, waits and log lines.
class LevelScript : public platform::Component {
public:
    std::string title;
    platform::Ref<platform::SpriteRenderer> frame1;
    platform::Ref<platform::SpriteRenderer> frame2;
    platform::AssetPath finish512;
    bool matched1 = false;
    bool matched2 = false;

    void OnEnable() override;
    void OnUpdate() override;

    platform::Sequence WaitAndCheck();
    void Check1();
    void Check2();

protected:
    virtual StoryRule Frame1Rule() const = 0;
    virtual StoryRule Frame2Rule() const = 0;
    virtual platform::Sequence Change1() = 0;
    // The standard frame-2 outcome: levelWin; 0.5 s; finish picture at drawing order 3; 0.5 s; game over.
    virtual platform::Sequence Change2();
    virtual platform::AssetPath FinishPicture() const = 0;

    // Log lines around the tests; the defaults write nothing.
    virtual void LogCheck1Start() {}
    virtual void LogCheck1(bool /*matched*/) {}
    virtual void LogCheck2(bool /*matched*/) {}

    // The standard frame-1 outcome: wait, show `picture1` on frame 1 (and `picture2` on frame 2 when
    // given), frame 1 at drawing order 3.
    platform::Sequence StandardChange1(float wait, platform::AssetPath picture1, std::optional<platform::AssetPath> picture2);

    FrameView3Character* FrameView(const platform::Ref<platform::SpriteRenderer>& frame) const;
    // Whether every point the rule needs is occupied, and whether the occupants satisfy it.
    static bool Filled(const FrameView3Character& view, const StoryRule& rule);
    static bool Holds(const FrameView3Character& view, const StoryRule& rule);
    static void HideIndicator(FrameView3Character& view);
    void Play(int which) const;  // 0 matchedRight, 1 matchedWrong, 2 levelWin
    static void DoGameOver();

    template <class T>
    static void SharedFields(platform::FieldList<T>& f) {
        f.Add("title", &T::title).Add("frame1", &T::frame1).Add("frame2", &T::frame2).Add("finish512", &T::finish512);
    }
};

}  // namespace game
