#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"

namespace game {

// A full-screen fade value: `alpha` runs from covered (1) to clear (0) or back at `fadeSpeed`
// per second and is written to the log every frame. Each scene load starts it clearing again.
// The cover picture is scene data for whatever draws the fade; this component draws nothing.
class Fading final : public platform::Component {
public:
    platform::AssetPath fadeOutTexture;
    float fadeSpeed = 0.8f;  // change of alpha per second

    // -1 fades towards clear, +1 towards covered. Returns fadeSpeed, from which a caller can
    // tell how long the fade takes.
    float BeginFade(int direction);

    void OnUpdate() override;
    void OnSceneLoaded() override;

    static void Fields(platform::FieldList<Fading>& f);

private:
    float alpha = 1.0f;
    int fadeDir = -1;
};

}  // namespace game
