#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "levels/BoardState.h"

namespace game {

class FrameView3Character;

// A level's rule that keeps the wrong kind of piece off a drop point: checked every frame, an
// occupant that breaks it is taken out of the scene before any test sees it.
struct RemovalRule {
    int frame = 1;  // story frame 1 or 2
    int point = 1;  // drop point 1..3
    int layer = 0;
    bool mustBe = true;  // true: only `layer` may stay; false: `layer` may not

    static constexpr RemovalRule MustBe(int frame, int point, int layer) { return {frame, point, layer, true}; }
    static constexpr RemovalRule MustNotBe(int frame, int point, int layer) { return {frame, point, layer, false}; }
    bool Breaks(int occupantLayer) const { return mustBe ? occupantLayer != layer : occupantLayer == layer; }
};

// What every level script does: register the title and finish picture when the level is enabled,
// apply the level's removal rules and poll `checkStory` each frame, and test the story frames half a
// second after the board asked for it. The tests themselves are the level's own.
class StoryScript : public platform::Component {
public:
    std::string title;
    platform::AssetPath finish512;
    bool matched1 = false;
    bool matched2 = false;

    // What the gameplay page says at every dead end the checked solutions know.
    static constexpr const char* kDeadEndMessage = "Try again from the start";

    // The level on the board; null when none is.
    static StoryScript* Running();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    // The hint's part from the checked solutions: the piece the shortest win from this board
    // places next and its drop point's arrow (or the placed piece a tap takes away) pulse for
    // `seconds`. False, and nothing pulses, when the solutions do not know this board.
    bool PulseNextMove(float seconds);
    // The move pulsing now, if any.
    const std::optional<BoardMove>& PulsingMove() const { return pulsing_; }
    // The objects pulsing for it, with how large each is now against its own size.
    struct PulsingObject {
        std::string name;
        float swell = 1.0f;
    };
    std::vector<PulsingObject> PulsingObjects() const;

    platform::Sequence WaitAndCheck();
    virtual void Check1() = 0;
    virtual void Check2() = 0;

    // Story frame 1 or 2: its drop points and its picture (null when the level lacks it).
    virtual FrameView3Character* StoryFrame(int which) const = 0;
    virtual platform::SpriteRenderer* FramePicture(int which) const = 0;
    // Picture fields the template carries that no line of this script reads: no board can show
    // them, so the level check lists them apart instead of calling them unreachable.
    virtual std::vector<std::string> UnreadPictureFields() const { return {}; }

protected:
    enum class Cue { matchedRight, matchedWrong, levelWin };

    virtual std::span<const RemovalRule> RemovalRules() const { return {}; }
    void ApplyRemovalRules();

    // Swaps story frame `which`'s picture; `front` draws it over the placed pieces.
    void ShowPicture(int which, const platform::AssetPath& picture, bool front);

    static bool Occupied(const FrameView3Character& view, int point);
    // The object layer of the point's occupant; 0 when the point is empty.
    static int LayerAt(const FrameView3Character& view, int point);
    static void HideIndicator(FrameView3Character& view);
    static void Play(Cue cue);
    static void DoGameOver();
    // The story can no longer be finished: the gameplay page says `message` and points at replay.
    void ReachDeadEnd(const std::string& message);

private:
    struct Pulsed {
        platform::Ref<platform::GameObject> object;
        glm::vec3 rest{1.0f};
    };
    void UpdatePulse();
    void EndPulse();
    // Tells the player once the board has become one of the level's known dead ends.
    void WatchForDeadEnd();

    std::vector<Pulsed> pulsed_;
    std::optional<BoardMove> pulsing_;
    float pulseLeft_ = 0.0f;
    float pulseElapsed_ = 0.0f;
    std::string lastBoard_;
    bool inDeadEnd_ = false;
};

}  // namespace game
