#pragma once

#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace game {

// The game's own trailer, played by the video offer: the pictures one after another, each held
// and slowly drawn nearer, then cross-faded into the next, over the gameplay music. The menu music
// it interrupts comes back when it is switched off; gameplay music already playing plays on.
class UITrailer final : public platform::Component {
public:
    platform::Ref<platform::Image> back;   // the picture showing
    platform::Ref<platform::Image> front;  // the next one, fading in over it
    std::vector<platform::AssetPath> pictures;
    float holdSeconds = 1.2f;
    float fadeSeconds = 0.5f;
    float zoom = 0.06f;  // how much nearer a picture is drawn by the end of its turn

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The index of the picture showing (the one under the fade).
    size_t Current() const { return current_; }

    static void Fields(platform::FieldList<UITrailer>& f);

private:
    void Show(float elapsed);
    void SwitchMusic(bool trailer);

    size_t current_ = 0;
    float elapsed_ = 0.0f;
    bool menuMusicWasPlaying_ = false;
    bool startedGameplayMusic_ = false;
};

}  // namespace game
