#pragma once

#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// The caption written for one picture a story frame can show.
struct PictureCaption {
    platform::AssetPath picture;
    std::string text;

    static void Members(platform::RecordFields<PictureCaption>& m);
};

// Keeps a story frame's caption true to the picture it shows: when a level swaps the frame's
// picture (frame 2 taking frame 1's, say), the caption becomes the one written for the new picture.
// It lives on the caption's object, beside its WorldText.
class FrameCaption final : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> picture;
    std::vector<PictureCaption> captions;

    void OnStart() override;
    void OnUpdate() override;

    static void Fields(platform::FieldList<FrameCaption>& f);

private:
    void Follow();

    std::string followed_;
    bool followedOnce_ = false;
};

}  // namespace game
