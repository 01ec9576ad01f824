#pragma once

#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"

namespace game {

class PickupView;

// The stick the player carries a dragged piece with: while any tray piece is dragged, the stick
// selected in the shop is drawn with its tip at the pointer, under the piece it holds, and the
// wand leaves a short sparkle trail while it moves. The picture is chosen again at every drag
// start, so a stick bought or selected in the shop shows in the very next drag.
//
// The object with this component sits at the tip; `picture` (a child) is moved so that the
// stick's tip lands on it. Drags are found by looking for a pressed PickupView, so the pieces
// need to know nothing about the stick.
class StickView final : public platform::Component {
public:
    // The shop group of the sticks and where their pictures and tips are, inside assets/.
    static constexpr const char* STICK_KEY = "selected_stick";
    static constexpr const char* PICTURE_FOLDER = "art/shop/stick/";
    static constexpr const char* TIPS_FILE = "art/shop/sticks.json";
    // Only this stick leaves a trail.
    static constexpr const char* WAND = "stick1";
    // The sticks' pictures are drawn on a square canvas of this many pixels; tips are given in it.
    static constexpr float CANVAS = 400.0f;

    static inline platform::InstanceSlot<StickView> Instance;

    platform::Ref<platform::SpriteRenderer> picture;
    platform::Ref<platform::ParticleEmitter> trail;
    float size = 4.0f;         // world units of the whole canvas
    int heldPieceOrder = 8;    // drawing order of the dragged copy while held, over the stick

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Shown() const { return shown_; }
    // The id of the stick being drawn; "" while none is.
    const std::string& ShownId() const { return shownId_; }
    // Where the tip is, in world units.
    glm::vec2 Tip() const;
    // Where each stick's tip lies in its canvas, in canvas pixels; the picture's top centre for a
    // stick the tips file leaves out or gets wrong (one log line the first time).
    glm::vec2 TipOf(const std::string& id);

    static void Fields(platform::FieldList<StickView>& f);

private:
    void Begin(PickupView& piece);
    void Follow();
    void End();
    void ChoosePicture();
    void ReadTips();
    void RunTrail(bool moved);

    platform::Ref<PickupView> held_;
    bool shown_ = false;
    bool lookOnce_ = false;
    std::string shownId_;
    bool tipsRead_ = false;
    bool tipsReadable_ = false;
    std::map<std::string, glm::vec2> tips_;
    std::set<std::string> warned_;
    glm::vec2 lastTip_{0.0f};
    bool trailOn_ = false;
    float stillFor_ = 0.0f;
};

}  // namespace game
