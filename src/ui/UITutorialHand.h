#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace game {

class PickupView;
class StoryScript;

// The first-run hint on the gameplay page: on the first level, while the player has never dropped
// a piece, a hand presses the tray piece that belongs at frame 1's first drop point, carries a
// faded copy of it there and lets go, over and over. It steps aside while the player drags, and
// the first piece that lands in a story frame (in any level) ends it for good: the game
// controller's tutorial state is stored as all done.
class UITutorialHand final : public platform::Component {
public:
    // One pass of the hand, from the moment it appears over the piece.
    struct Timing {
        static constexpr float kAppear = 0.3f;   // fades in over the piece
        static constexpr float kPress = 0.2f;    // presses it
        static constexpr float kCarry = 1.0f;    // carries it to the drop point
        static constexpr float kRelease = 0.2f;  // lets go there
        static constexpr float kVanish = 0.3f;   // fades out
        static constexpr float kRest = 0.5f;     // hidden before the next pass
        static constexpr float kCycle = kAppear + kPress + kCarry + kRelease + kVanish + kRest;
    };
    static constexpr float kPressedScale = 0.85f;
    static constexpr float kCopyAlpha = 0.7f;

    // Where the hand is at `seconds` into a pass (wrapping after a whole cycle).
    struct Pose {
        float along = 0.0f;  // 0 over the piece, 1 over the drop point
        float alpha = 0.0f;
        float scale = 1.0f;
        float copyAlpha = 0.0f;  // the carried copy of the piece
    };
    static Pose PoseAt(float seconds);

    platform::Ref<platform::Image> hand;   // its pivot is the fingertip
    platform::Ref<platform::Image> piece;  // the carried copy, drawn under the hand

    void OnEnable() override;
    void OnUpdate() override;

    // Whether the hand is up now.
    bool Showing() const { return showing_; }

    static void Fields(platform::FieldList<UITutorialHand>& f);

private:
    // The tray piece and the drop point the hand shows, found once a level is running.
    struct Move {
        platform::Ref<PickupView> piece;
        int point = 1;
    };
    std::optional<Move> FindMove(const StoryScript& level);
    void Show(const Pose& pose, glm::vec2 from, glm::vec2 to);
    void Hide();
    void Finish();

    float clock_ = 0.0f;
    bool showing_ = false;
    bool finished_ = false;
    bool lookedForMove_ = false;
    std::optional<Move> move_;
};

}  // namespace game
