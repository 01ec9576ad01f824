#pragma once

#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"

namespace game {

// How a placed piece that a level refuses leaves the board: it stops taking taps and contacts at
// once, shakes for a moment where it stands, then goes in a puff with a sound of its own. The puff
// is a copy of `puff`, an inactive picture kept under this object, that grows and fades.
class PoofView final : public platform::Component {
public:
    static inline platform::InstanceSlot<PoofView> Instance;

    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeDistance = 0.15f;  // world units either side of the rest position
    static constexpr int kShakeSwings = 4;          // full left-right swings in one shake
    static constexpr float kPuffSeconds = 0.4f;
    static constexpr float kPuffStartScale = 0.5f;  // of the model puff's own scale
    static constexpr float kPuffEndScale = 1.3f;

    platform::Ref<platform::GameObject> puff;

    void OnCreate() override;

    // Takes a refused piece off the board: a poof when the scene has one, else plain removal at
    // the end of the frame. Either way it takes no more taps or contacts from now on.
    static void TakeAway(platform::GameObject& piece);

    // The pieces shaking now (by object name) and the puffs on screen.
    std::vector<std::string> Shaking() const;
    size_t PuffCount() const;

    // The sideways offset of a shaking piece `elapsed` seconds into its shake: starts and ends
    // at rest, fades out towards the end.
    static float ShakeOffset(float elapsed);

    static void Fields(platform::FieldList<PoofView>& f);

private:
    void Poof(platform::GameObject& piece);
    platform::Sequence ShakeAndPuff(platform::Ref<platform::GameObject> piece);
    platform::Sequence Puff(platform::Ref<platform::GameObject> shown);

    std::vector<platform::Ref<platform::GameObject>> shaking_;
    std::vector<platform::Ref<platform::GameObject>> puffs_;
};

}  // namespace game
